// Particle systems loaded from XML plist files (the common key set:
// maxParticles, duration, particleLifespan(+Variance), emitterType 0 gravity /
// 1 radial, angle(+Variance), speed(+Variance), gravityx/y, radial and
// tangential acceleration (+Variance), start/finish particle size and colour
// (+Variance), rotation start/end (+Variance), sourcePositionVariancex/y,
// maxRadius/minRadius, rotatePerSecond, blendFuncSource/Destination,
// positionType, textureFileName, textureImageData = base64 of a gzipped PNG
// or TIFF).
// A missing key takes its default; a missing or corrupt file gives an empty
// system that still runs, draws nothing and can be removed on time.
// Particles live in one pool allocated once; a dead particle is replaced by
// the last live one.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace wok {

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;  // -1: forever
    float emissionRate = -1;  // per second; -1: maxParticles / lifespan
    float lifespan = 1, lifespanVar = 0;
    int emitterType = 0;  // 0 gravity, 1 radial
    float angle = 90, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity, sourcePosVar;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    float startSize = 10, startSizeVar = 0, finishSize = -1, finishSizeVar = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVar, finishColor{1, 1, 1, 0}, finishColorVar;
    float rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend = BlendFunc::ADDITIVE;
    int positionType = 0;
    std::string textureFileName;
    std::string textureImageData;  // base64 text as in the file
    bool valid = false;            // false for a missing or corrupt file
};

// Parses plist text; never throws. Returns a config with valid = false on failure.
ParticleConfig parseParticlePlist(const std::string& xml);
// Upper bound on maxParticles (a file asking for more gets this many).
constexpr int kMaxParticles = 5000;
// The embedded picture of a config (textureImageData: base64, then gzip or
// zlib or nothing, then PNG or TIFF). False when absent or corrupt.
bool decodeEmbeddedTexture(const std::string& base64Text, Image& out);

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& c, const std::string& name);
    bool initWithConfig(const ParticleConfig& c, const std::string& name);

    const std::string& getFile() const { return file_; }
    const ParticleConfig& getConfig() const { return cfg_; }
    size_t getParticleCount() const { return live_; }
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    // The picture each particle is drawn with (the file's, its embedded one, or a soft dot).
    Texture* getTexture() const { return texture_.get(); }
    // Where the live particles are, relative to the emitter (tests).
    std::vector<Vec2> particlePositions() const;
    void resetSystem();
    // Steps the simulation (scheduled on enter; callable directly in tests).
    void tick(float dt);

    void onEnter() override;
    void draw(Renderer& r, const Affine& transform) override;
    std::string describe() const override { return "ParticleSystem"; }

protected:
    ParticleSystem() = default;
    struct Particle {
        Vec2 pos, start, dir; float radialAccel, tangentialAccel;
        Color4F color, deltaColor; float size, deltaSize, rotation, deltaRotation, life;
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    void emit();
    ParticleConfig cfg_;
    std::string file_;
    std::vector<Particle> pool_;
    size_t live_ = 0;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true;
    Ptr<Texture> texture_;
};

}  // namespace wok
