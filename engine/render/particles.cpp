/*
 * Turns particle plist text into a config, then runs and draws a fixed pool of particles from it.
 * Expat callbacks gather the top-level dictionary as strings, and parseParticlePlist converts them
 * to bounded numbers. initWithConfig must run before anything else, because it sizes the pool and
 * picks the texture. After that tick() emits, ages and moves particles, and draw() turns the live
 * ones into quads. Both rely on the live particles filling the front of the pool, from index 0 up
 * to live_.
 */
#include "engine/render/particles.h"
#include "engine/assets/texture_cache.h"

#include <expat.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/assets/png.h"
#include "engine/assets/tiff.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace wok {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr size_t kMaxPlistBytes = 8u << 20;
// Checked after each 16 KiB chunk of output, so the buffer can pass this limit by less than one
// chunk before inflation fails.
constexpr size_t kMaxInflated = 16u << 20;

// --- plist reading: the top-level <dict> as key -> text of its value.
struct PlistReader {
    std::map<std::string, std::string> values;
    std::string key, text;
    int depth = 0;          // element depth
    // Stays -1 until the first dict opens. In a usual file plist is depth 1 and dict is 2, so keys
    // and their values sit at depth 3.
    int dictDepth = -1;     // depth of the top-level dict
    bool inKey = false, inValue = false, sawPlist = false;
    std::string valueTag;
    XML_Parser parser = nullptr;
};

// Counts the element before looking at it, and onEnd tests the depth before counting down, so both
// see the same depth for one element.
void XMLCALL onStart(void* ud, const XML_Char* name, const XML_Char**) {
    auto* r = static_cast<PlistReader*>(ud);
    ++r->depth;
    std::string n = name;
    if (n == "plist") r->sawPlist = true;
    if (n == "dict" && r->dictDepth < 0) { r->dictDepth = r->depth; return; }
    if (r->depth != r->dictDepth + 1 || r->dictDepth < 0) return;  // nested values are skipped
    r->text.clear();
    if (n == "key") { r->inKey = true; return; }
    r->inValue = true;
    r->valueTag = n;
}

void XMLCALL onEnd(void* ud, const XML_Char*) {
    auto* r = static_cast<PlistReader*>(ud);
    if (r->depth == r->dictDepth + 1 && r->dictDepth >= 0) {
        if (r->inKey) {
            r->key = r->text;
            r->inKey = false;
        } else if (r->inValue) {
            // A value with no key before it is dropped. The key is cleared after each value, so a
            // second value in a row cannot overwrite the first. A repeated key keeps its last
            // value.
            if (!r->key.empty()) {
                // The true and false elements carry their meaning in the tag and have no text, so
                // they are stored as digits that number() can read.
                if (r->valueTag == "true") r->values[r->key] = "1";
                else if (r->valueTag == "false") r->values[r->key] = "0";
                else r->values[r->key] = r->text;
            }
            r->key.clear();
            r->inValue = false;
        }
    }
    --r->depth;
}

// Expat may deliver one run of text in several calls, and s is not null-terminated, so pieces are
// appended by length. onStart clears the buffer for the next key or value.
void XMLCALL onText(void* ud, const XML_Char* s, int len) {
    auto* r = static_cast<PlistReader*>(ud);
    if ((r->inKey || r->inValue) && r->text.size() < kMaxPlistBytes) r->text.append(s, size_t(len));
}

// Refuse documents that declare entities: a plist never needs them.
void XMLCALL onEntityDecl(void* ud, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                          const XML_Char*, const XML_Char*, const XML_Char*) {
    // XML_FALSE makes the stop final: XML_Parse then reports an error and parseParticlePlist
    // returns its invalid default config. This needs the parser handle stored in the reader before
    // parsing starts.
    XML_StopParser(static_cast<PlistReader*>(ud)->parser, XML_FALSE);
}

// Reads the leading number of the value, so "12px" gives 12. A missing key, text with no number at
// its start, an infinity or a NaN gives def, so callers always get a finite value if def is
// finite.
float number(const std::map<std::string, std::string>& m, const char* key, float def) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    const char* s = it->second.c_str();
    char* end = nullptr;
    float v = std::strtof(s, &end);
    if (end == s || !std::isfinite(v)) return def;
    return v;
}

// The argument order matters: a NaN fails the comparison inside std::max and comes out as lo, so
// the result can be cast to an integer.
float clampf(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

// Accepts both the standard and the URL-safe alphabet; -1 marks a byte outside them.
int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

bool base64Decode(const std::string& in, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(in.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (unsigned char c : in) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') { padding = true; continue; }
        int v = base64Value(c);
        if (v < 0 || padding) return false;  // stray byte, or data after the padding
        // Each character adds six bits and a byte leaves once eight are waiting. For "TW" the
        // values 19 and 22 give 1238 in 12 bits; shifting right by 4 yields 77, the letter M, and
        // four bits wait for the next character. Older bits shift out of the top harmlessly, and
        // bits left at the end are dropped.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t(acc >> bits));
        }
    }
    return !out.empty();
}

// gzip or zlib stream -> bytes, bounded.
bool inflateBytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: detect gzip or zlib header
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    out.clear();
    uint8_t buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        if (out.size() > kMaxInflated) { rc = Z_MEM_ERROR; break; }
        // Input is used up while output space remains, yet the stream has not ended: it is
        // truncated, so the partial result is refused.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) { rc = Z_DATA_ERROR; break; }
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

// The division is done in double because a float cannot hold every 32-bit value exactly. Zero maps
// to -1 and 4294967295 to 1.
float rnd() {  // -1 .. 1
    return float(double(random32()) / 4294967295.0 * 2.0 - 1.0);
}

// A soft round dot, for systems whose file brings no usable picture.
Texture* defaultParticleTexture() {
    // Built on first use and then shared by every system that needs it.
    static Ptr<Texture> tex;
    if (!tex) {
        Image img;
        img.width = img.height = 32;
        img.rgba.resize(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Distance from the centre, measured at pixel centres, where 1 is the rim. Corners
                // lie beyond 1, and the max() below keeps pow() from getting a negative base,
                // which would give NaN. The pixel at 16,16 has d of about 0.044 and ends up as
                // 238.
                float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
                float a = std::pow(std::max(0.0f, 1 - d), 1.5f);
                uint8_t v = uint8_t(std::lround(a * 255));
                uint8_t* p = &img.rgba[size_t(y * 32 + x) * 4];
                p[0] = p[1] = p[2] = p[3] = v;  // premultiplied white
            }
        tex = Texture::createWithImage("(particle dot)", std::move(img));
    }
    return tex.get();
}

}  // namespace

bool decodeEmbeddedTexture(const std::string& text, Image& out) {
    std::vector<uint8_t> raw, bytes;
    if (text.empty() || !base64Decode(text, raw)) return false;
    // Tells compressed data from a bare picture: gzip starts with 1f 8b, and a zlib header has 8
    // in its low four bits. PNG starts with 0x89 and TIFF with 0x49 or 0x4d, so neither is
    // mistaken for zlib.
    if (raw.size() >= 2 && ((raw[0] == 0x1f && raw[1] == 0x8b) || (raw[0] & 0x0f) == 8)) {
        if (!inflateBytes(raw, bytes)) return false;
    } else {
        bytes = std::move(raw);
    }
    if (looksLikeTiff(bytes)) return decodeTiff(bytes, out, "textureImageData");
    return decodePng(bytes, out, "textureImageData");
}

ParticleConfig parseParticlePlist(const std::string& xml) {
    ParticleConfig c;
    if (xml.empty() || xml.size() > kMaxPlistBytes) return c;
    PlistReader r;
    XML_Parser p = XML_ParserCreate(nullptr);
    if (!p) return c;
    r.parser = p;
    XML_SetUserData(p, &r);
    XML_SetElementHandler(p, onStart, onEnd);
    XML_SetCharacterDataHandler(p, onText);
    XML_SetEntityDeclHandler(p, onEntityDecl);
    // The size check above keeps the cast to int within range.
    bool ok = XML_Parse(p, xml.data(), int(xml.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(p);
    if (!ok || r.dictDepth < 0) return c;

    const auto& m = r.values;
    auto f = [&](const char* k, float def) { return number(m, k, def); };
    auto colour = [&](const char* pre, Color4F def) {
        std::string s = pre;
        return Color4F{clampf(f((s + "Red").c_str(), def.r), 0, 1), clampf(f((s + "Green").c_str(), def.g), 0, 1),
                       clampf(f((s + "Blue").c_str(), def.b), 0, 1), clampf(f((s + "Alpha").c_str(), def.a), 0, 1)};
    };
    // Clamped while still a float, since converting a huge float to int is undefined. A file
    // asking for 20000 gets 5000.
    c.maxParticles = int(clampf(f("maxParticles", 0), 0, float(kMaxParticles)));
    c.duration = f("duration", -1);
    if (c.duration < 0) c.duration = -1;
    c.lifespan = std::max(0.0f, f("particleLifespan", 1));
    c.lifespanVar = std::fabs(f("particleLifespanVariance", 0));
    c.emissionRate = f("emissionRate", -1);
    const float emitter = f("emitterType", 0);  // compared as a float: int() of a huge value is undefined
    c.emitterType = emitter >= 1 && emitter < 2 ? 1 : 0;
    c.angle = f("angle", 90);
    c.angleVar = f("angleVariance", 0);
    c.speed = f("speed", 0);
    c.speedVar = f("speedVariance", 0);
    c.gravity = {f("gravityx", 0), f("gravityy", 0)};
    c.sourcePosVar = {f("sourcePositionVariancex", 0), f("sourcePositionVariancey", 0)};
    c.radialAccel = f("radialAcceleration", 0);
    c.radialAccelVar = f("radialAccelVariance", 0);
    c.tangentialAccel = f("tangentialAcceleration", 0);
    c.tangentialAccelVar = f("tangentialAccelVariance", 0);
    c.startSize = clampf(f("startParticleSize", 10), 0, 4096);
    c.startSizeVar = clampf(f("startParticleSizeVariance", 0), -4096, 4096);
    // Exactly -1 means "same as the start size" and is handled in emit(), so it must escape the
    // clamp. Other negative sizes, such as -5, become 0.
    c.finishSize = f("finishParticleSize", -1);
    if (c.finishSize != -1) c.finishSize = clampf(c.finishSize, 0, 4096);
    c.finishSizeVar = clampf(f("finishParticleSizeVariance", 0), -4096, 4096);
    c.startColor = colour("startColor", {1, 1, 1, 1});
    c.startColorVar = colour("startColorVariance", {0, 0, 0, 0});
    c.finishColor = colour("finishColor", {1, 1, 1, 0});
    c.finishColorVar = colour("finishColorVariance", {0, 0, 0, 0});
    c.rotStart = f("rotationStart", 0);
    c.rotStartVar = f("rotationStartVariance", 0);
    c.rotEnd = f("rotationEnd", 0);
    c.rotEndVar = f("rotationEndVariance", 0);
    c.maxRadius = f("maxRadius", 0);
    c.maxRadiusVar = f("maxRadiusVariance", 0);
    c.minRadius = f("minRadius", 0);
    c.rotatePerSecond = f("rotatePerSecond", 0);
    c.rotatePerSecondVar = f("rotatePerSecondVariance", 0);
    float bs = f("blendFuncSource", float(blend::SRC_ALPHA)), bd = f("blendFuncDestination", float(blend::ONE));
    // Accepts only whole values in the listed ranges, so the casts below are exact. If either
    // factor fails, both are replaced by additive blending, never just one of them.
    auto validFactor = [](float v) { return v == 0 || v == 1 || (v >= 0x0300 && v <= 0x0308 && v == std::floor(v)); };
    c.blend = validFactor(bs) && validFactor(bd) ? BlendFunc{uint32_t(bs), uint32_t(bd)} : BlendFunc::ADDITIVE;
    c.positionType = int(clampf(f("positionType", 0), 0, 2));
    if (auto it = m.find("textureFileName"); it != m.end()) c.textureFileName = it->second;
    if (auto it = m.find("textureImageData"); it != m.end()) c.textureImageData = it->second;
    c.valid = true;
    return c;
}

// A missing or unreadable file is reported but still yields a system, because an invalid config
// becomes an empty pool in initWithConfig. Null comes back only when allocation or initialisation
// fails.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleConfig cfg;
    if (auto bytes = FileSystem::readFile(plistFile, kMaxPlistBytes)) {
        cfg = parseParticlePlist(std::string(bytes->begin(), bytes->end()));
        if (!cfg.valid) std::fprintf(stderr, "particles: %s: not a particle plist; empty system\n", plistFile.c_str());
    } else {
        std::fprintf(stderr, "particles: %s: missing; empty system\n", plistFile.c_str());
    }
    return createWithConfig(cfg, plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& c, const std::string& name) {
    auto* ps = new (std::nothrow) ParticleSystem();
    if (!ps) return nullptr;
    if (!ps->initWithConfig(c, name)) {
        ps->release();
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& c, const std::string& name) {
    if (!Node::init()) return false;
    cfg_ = c;
    file_ = name;
    if (!cfg_.valid) cfg_.maxParticles = 0;  // an empty system: runs, draws nothing
    // Repeated here because a config passed straight to createWithConfig has not been through the
    // parser's limits.
    cfg_.maxParticles = std::clamp(cfg_.maxParticles, 0, kMaxParticles);
    pool_.assign(size_t(cfg_.maxParticles), Particle{});
    live_ = 0;
    elapsed_ = emitCounter_ = 0;
    active_ = true;
    anchor_ = {0.5f, 0.5f};

    if (cfg_.maxParticles > 0) {
        if (!cfg_.textureFileName.empty()) {
            Texture* t = TextureCache::instance().addImage(cfg_.textureFileName);
            // A placeholder counts as no picture, which lets the embedded data be tried next and
            // the soft dot last.
            if (t && !t->isPlaceholder()) texture_ = t;
        }
        if (!texture_ && !cfg_.textureImageData.empty()) {
            Image img;
            if (decodeEmbeddedTexture(cfg_.textureImageData, img))
                texture_ = Texture::createWithImage(name + "#textureImageData", std::move(img));
        }
        if (!texture_) texture_ = defaultParticleTexture();
        cfg_.textureImageData.clear();  // decoded; no need to keep the text
    }
    return true;
}

// Drops all live particles and starts emission over, keeping the config, pool and texture. Old
// slots need no wiping, since emit() sets the fields its emitter type uses.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    live_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { tick(dt); }, 0, "wok.particles");
}

void ParticleSystem::emit() {
    if (live_ >= pool_.size()) return;
    Particle& p = pool_[live_++];
    const ParticleConfig& c = cfg_;
    p.pos = {c.sourcePosVar.x * rnd(), c.sourcePosVar.y * rnd()};
    // Remembers where the emitter stood, so draw() can hold the particle in place when the emitter
    // moves on.
    p.start = position_;
    p.life = std::max(0.0f, c.lifespan + c.lifespanVar * rnd());
    // Used only as a divisor for the rates below, so a zero lifetime does not divide by zero. With
    // a life of 2 and alpha going from 1 to 0, the rate is -0.5 per second.
    float life = std::max(p.life, 1e-4f);

    auto pick = [](Color4F base, Color4F var) {
        return Color4F{clampf(base.r + var.r * rnd(), 0, 1), clampf(base.g + var.g * rnd(), 0, 1),
                       clampf(base.b + var.b * rnd(), 0, 1), clampf(base.a + var.a * rnd(), 0, 1)};
    };
    Color4F s = pick(c.startColor, c.startColorVar), e = pick(c.finishColor, c.finishColorVar);
    p.color = s;
    p.deltaColor = {(e.r - s.r) / life, (e.g - s.g) / life, (e.b - s.b) / life, (e.a - s.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * rnd());
    float endSize = c.finishSize == -1 ? p.size : std::max(0.0f, c.finishSize + c.finishSizeVar * rnd());
    p.deltaSize = (endSize - p.size) / life;

    p.rotation = c.rotStart + c.rotStartVar * rnd();
    float endRot = c.rotEnd + c.rotEndVar * rnd();
    p.deltaRotation = (endRot - p.rotation) / life;

    float a = (c.angle + c.angleVar * rnd()) * kPi / 180;
    if (c.emitterType == 0) {
        float sp = c.speed + c.speedVar * rnd();
        p.dir = {std::cos(a) * sp, std::sin(a) * sp};
        p.radialAccel = c.radialAccel + c.radialAccelVar * rnd();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rnd();
    } else {
        p.radius = c.maxRadius + c.maxRadiusVar * rnd();
        // The radius runs from its start to minRadius over the lifetime: from 100 to 0 in 2
        // seconds is -50 per second.
        p.deltaRadius = (c.minRadius - p.radius) / life;
        p.angle = a;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * rnd()) * kPi / 180;
        // Replaces the random source offset set above; a radial particle's place depends on its
        // angle and radius alone.
        p.pos = {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
    }
}

// Emits first and ages afterwards, so a new particle already moves in the tick that created it,
// and one with no lifetime is removed at once.
void ParticleSystem::tick(float dt) {
    // Written this way round so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    if (active_ && !pool_.empty()) {
        // With no rate given, the pool is spread over one lifetime: 100 particles living 2 seconds
        // means 50 per second. A zero lifespan would divide by zero, so it uses 60 pools per
        // second.
        float rate = cfg_.emissionRate > 0 ? cfg_.emissionRate
                     : cfg_.lifespan > 0   ? float(cfg_.maxParticles) / cfg_.lifespan
                                           : float(cfg_.maxParticles) * 60;
        if (rate > 0) {
            float every = 1.0f / rate;
            // Time not yet spent carries over between ticks. At 50 per second a step of 0.05 emits
            // two particles and leaves about 0.01.
            emitCounter_ += dt;
            // Bounded by the pool: a long frame cannot spin here.
            while (live_ < pool_.size() && emitCounter_ > every) {
                emit();
                emitCounter_ -= every;
            }
            // Discards time owed while the pool is full; otherwise freed slots would later be
            // filled in a burst.
            if (live_ >= pool_.size()) emitCounter_ = 0;
        }
    }
    elapsed_ += dt;
    // Ends emission only; particles already alive go on until their own life runs out. A duration
    // of 0 therefore still allows one tick of emission.
    if (active_ && cfg_.duration >= 0 && elapsed_ > cfg_.duration) stopSystem();

    for (size_t i = 0; i < live_;) {
        Particle& p = pool_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The index is not advanced, because the particle moved here has not been stepped yet.
            // This changes the drawing order of the particles.
            pool_[i] = pool_[live_ - 1];  // the last live particle fills the hole
            --live_;
            continue;
        }
        if (cfg_.emitterType == 0) {
            Vec2 radial;
            float len = p.pos.length();
            // At the emitter's centre there is no outward direction, so the division is skipped.
            // The tangent below is the radial direction turned a quarter turn counter-clockwise.
            if (len > 1e-6f) radial = p.pos * (1.0f / len);
            Vec2 tangential{-radial.y, radial.x};
            Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + cfg_.gravity;
            // Velocity is updated before position, so the new velocity already counts in this
            // step.
            p.dir = p.dir + acc * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    std::vector<Vec2> out;
    out.reserve(live_);
    for (size_t i = 0; i < live_; ++i) out.push_back(pool_[i].pos);
    return out;
}

void ParticleSystem::draw(Renderer& r, const Affine& t) {
    if (live_ == 0 || !texture_) return;
    Texture* tex = texture_.get();
    // Colours drift without limits in tick() and are clamped only here, before they are packed
    // into bytes.
    auto byte = [](float v) { return uint8_t(std::lround(clampf(v, 0, 1) * 255)); };
    float op = opacity_ / 255.0f;
    for (size_t i = 0; i < live_; ++i) {
        const Particle& p = pool_[i];
        Vec2 c = p.pos;
        // Free and relative particles stay where they were emitted when the emitter moves.
        if (cfg_.positionType != 2 && (p.start.x != position_.x || p.start.y != position_.y)) {
            // The shift is divided by the scale because the transform multiplies it again. If the
            // emitter moved from 100 to 130 at scale 2, the shift is -15 and shows as -30. A zero
            // scale gives no shift instead of a division by zero.
            Vec2 d = p.start - position_;
            c = c + Vec2(scaleX_ ? d.x / scaleX_ : 0, scaleY_ ? d.y / scaleY_ : 0);
        }
        float h = p.size * 0.5f;
        float rad = -p.rotation * kPi / 180;  // positive rotation turns clockwise
        float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
        // Half-edge vectors of the rotated square: size 10 with no rotation gives (5, 0) and (0,
        // 5), so the corners lie 5 either side of the centre. The corner order must match the one
        // Quad documents.
        Vec2 ax{cs, sn}, ay{-sn, cs};
        Quad q;
        q.pos[0] = t.apply(c - ax - ay);
        q.pos[1] = t.apply(c + ax - ay);
        q.pos[2] = t.apply(c - ax + ay);
        q.pos[3] = t.apply(c + ax + ay);
        q.uv[0] = {0, 1};
        q.uv[1] = {1, 1};
        q.uv[2] = {0, 0};
        q.uv[3] = {1, 0};
        q.r = byte(p.color.r * color_.r / 255.0f);
        q.g = byte(p.color.g * color_.g / 255.0f);
        q.b = byte(p.color.b * color_.b / 255.0f);
        q.a = byte(p.color.a * op);
        r.drawQuad(tex, q, cfg_.blend);
    }
}

}  // namespace wok
