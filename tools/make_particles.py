#!/usr/bin/env python3
"""Writes the game's eight particle effects as XML plist files into assets/.

Each effect embeds its particle picture (textureImageData: base64 of a
gzipped PNG drawn here), so the effects show without any picture files.
Knobs per effect are in EFFECTS; everything else takes the defaults below.

Usage: make_particles.py [OUT_DIR]   (default: assets/ beside tools/)
"""
import base64
import gzip
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets")


def png(w, h, pixel):
    """A straight-alpha RGBA PNG; pixel(x, y) -> (r, g, b, a) in 0..255."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def soft_dot(x, y, n=32):
    d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
    a = max(0.0, 1.0 - d) ** 1.5
    return (255, 255, 255, int(255 * a))


def spark(x, y, n=32):
    cx, cy = x + 0.5 - n / 2, y + 0.5 - n / 2
    d = math.hypot(cx, cy) / (n / 2)
    core = max(0.0, 1.0 - d * 2.2)
    rays = max(0.0, 1.0 - min(abs(cx), abs(cy)) / 1.6) * max(0.0, 1.0 - d)
    a = min(1.0, core + rays)
    return (255, 255, 255, int(255 * a))


def grain(x, y, n=16):
    # A small hard-edged speck, a little oval, for spice and seeds.
    cx, cy = (x + 0.5 - n / 2) / (n / 2), (y + 0.5 - n / 2) / (n / 2 * 0.7)
    d = math.hypot(cx, cy)
    a = 1.0 if d < 0.75 else max(0.0, (1.0 - d) / 0.25)
    return (255, 255, 255, int(255 * a))


TEXTURES = {
    "dot": lambda: png(32, 32, soft_dot),
    "spark": lambda: png(32, 32, spark),
    "grain": lambda: png(16, 16, grain),
}

SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA = 770, 1, 771

BASE = {
    "emitterType": 0, "maxParticles": 100, "duration": -1.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.2,
    "angle": 90.0, "angleVariance": 10.0, "speed": 100.0, "speedVariance": 20.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 20.0, "startParticleSizeVariance": 5.0,
    "finishParticleSize": 10.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": SRC_ALPHA, "blendFuncDestination": ONE_MINUS_SRC_ALPHA,
    "positionType": 0,
}


def colour(prefix, r, g, b, a):
    return {f"{prefix}Red": r, f"{prefix}Green": g, f"{prefix}Blue": b, f"{prefix}Alpha": a}


EFFECTS = {
    # Sparkle burst: the play button and the praise moments.
    "explosion_0.plist": dict(
        texture="spark", maxParticles=180, duration=0.25, particleLifespan=0.9,
        particleLifespanVariance=0.3, angle=90, angleVariance=360, speed=320, speedVariance=120,
        gravityy=-220, startParticleSize=34, startParticleSizeVariance=10, finishParticleSize=6,
        rotationEnd=360, rotationEndVariance=180,
        blendFuncSource=SRC_ALPHA, blendFuncDestination=ONE,
        **colour("startColor", 1.0, 0.85, 0.3, 1.0), **colour("startColorVariance", 0.0, 0.15, 0.3, 0.0),
        **colour("finishColor", 1.0, 0.35, 0.1, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # Steam and smoke rising from a hot pan.
    "smoke1.plist": dict(
        texture="dot", maxParticles=70, duration=-1, particleLifespan=2.2, particleLifespanVariance=0.5,
        angle=90, angleVariance=12, speed=70, speedVariance=25, gravityy=15,
        sourcePositionVariancex=50, sourcePositionVariancey=8,
        startParticleSize=60, startParticleSizeVariance=20, finishParticleSize=150,
        finishParticleSizeVariance=30,
        **colour("startColor", 0.85, 0.85, 0.85, 0.55), **colour("startColorVariance", 0.05, 0.05, 0.05, 0.1),
        **colour("finishColor", 0.95, 0.95, 0.95, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # A puff of flour dust falling into the bowl.
    "flour.plist": dict(
        texture="dot", maxParticles=140, duration=0.7, particleLifespan=1.3, particleLifespanVariance=0.4,
        angle=270, angleVariance=45, speed=110, speedVariance=60, gravityy=-140,
        sourcePositionVariancex=35, sourcePositionVariancey=10,
        startParticleSize=16, startParticleSizeVariance=6, finishParticleSize=30, finishParticleSizeVariance=8,
        **colour("startColor", 1.0, 0.98, 0.92, 0.95), **colour("startColorVariance", 0.0, 0.02, 0.05, 0.05),
        **colour("finishColor", 1.0, 1.0, 0.97, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # Red chilli masala sprinkled from above.
    "marimashala.plist": dict(
        texture="grain", maxParticles=160, duration=1.0, particleLifespan=1.1, particleLifespanVariance=0.3,
        angle=270, angleVariance=18, speed=160, speedVariance=50, gravityy=-320,
        sourcePositionVariancex=60, startParticleSize=9, startParticleSizeVariance=3, finishParticleSize=7,
        rotationStart=0, rotationStartVariance=180, rotationEnd=90, rotationEndVariance=90,
        **colour("startColor", 0.85, 0.15, 0.08, 1.0), **colour("startColorVariance", 0.1, 0.08, 0.05, 0.0),
        **colour("finishColor", 0.6, 0.1, 0.05, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # Brown garam masala sprinkled from above.
    "garamMasala.plist": dict(
        texture="grain", maxParticles=150, duration=1.0, particleLifespan=1.1, particleLifespanVariance=0.3,
        angle=270, angleVariance=22, speed=150, speedVariance=50, gravityy=-300,
        sourcePositionVariancex=55, startParticleSize=8, startParticleSizeVariance=3, finishParticleSize=6,
        rotationStartVariance=180, rotationEnd=120, rotationEndVariance=90,
        **colour("startColor", 0.55, 0.33, 0.15, 1.0), **colour("startColorVariance", 0.08, 0.06, 0.04, 0.0),
        **colour("finishColor", 0.4, 0.22, 0.1, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # Chilli flakes (darker red, a few green bits through the variance).
    "marchu.plist": dict(
        texture="grain", maxParticles=120, duration=0.9, particleLifespan=1.0, particleLifespanVariance=0.3,
        angle=270, angleVariance=25, speed=140, speedVariance=40, gravityy=-340,
        sourcePositionVariancex=45, startParticleSize=10, startParticleSizeVariance=4, finishParticleSize=8,
        rotationStartVariance=180, rotationEnd=180, rotationEndVariance=120,
        **colour("startColor", 0.7, 0.12, 0.05, 1.0), **colour("startColorVariance", 0.15, 0.12, 0.03, 0.0),
        **colour("finishColor", 0.5, 0.08, 0.03, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # A swirl of sparkles round the finished dish (radial emitter).
    "texture.plist": dict(
        texture="spark", emitterType=1, maxParticles=90, duration=1.5, particleLifespan=1.4,
        particleLifespanVariance=0.3, angle=90, angleVariance=360, maxRadius=170, maxRadiusVariance=30,
        minRadius=10, rotatePerSecond=200, rotatePerSecondVariance=40,
        startParticleSize=26, startParticleSizeVariance=8, finishParticleSize=8,
        blendFuncSource=SRC_ALPHA, blendFuncDestination=ONE,
        **colour("startColor", 1.0, 1.0, 0.6, 1.0), **colour("startColorVariance", 0.0, 0.0, 0.4, 0.0),
        **colour("finishColor", 1.0, 0.8, 0.4, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
    # Toasted sesame seeds scattered over the salad.
    "toasted.plist": dict(
        texture="grain", maxParticles=110, duration=0.9, particleLifespan=1.2, particleLifespanVariance=0.3,
        angle=270, angleVariance=30, speed=130, speedVariance=50, gravityy=-300,
        sourcePositionVariancex=70, startParticleSize=10, startParticleSizeVariance=2, finishParticleSize=10,
        rotationStartVariance=180, rotationEnd=200, rotationEndVariance=120,
        **colour("startColor", 0.93, 0.82, 0.58, 1.0), **colour("startColorVariance", 0.05, 0.08, 0.1, 0.0),
        **colour("finishColor", 0.85, 0.7, 0.45, 0.0), **colour("finishColorVariance", 0, 0, 0, 0)),
}


INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination", "positionType"}


def plist(values):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
           '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>']
    for key in sorted(values):
        v = values[key]
        out.append(f"\t<key>{key}</key>")
        if isinstance(v, str):
            out.append(f"\t<string>{v}</string>")
        elif key in INTEGER_KEYS:
            out.append(f"\t<integer>{int(v)}</integer>")
        else:
            out.append(f"\t<real>{float(v):g}</real>")
    out += ["</dict>", "</plist>", ""]
    return "\n".join(out)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, knobs in EFFECTS.items():
        knobs = dict(knobs)
        tex = knobs.pop("texture")
        values = dict(BASE)
        values.update(colour("startColor", 1.0, 1.0, 1.0, 1.0))
        values.update(colour("finishColor", 1.0, 1.0, 1.0, 0.0))
        values.update(colour("startColorVariance", 0, 0, 0, 0))
        values.update(colour("finishColorVariance", 0, 0, 0, 0))
        values.update(knobs)
        values["textureFileName"] = f"particle_{tex}.png"
        # mtime 0 keeps the output byte-identical from run to run.
        values["textureImageData"] = base64.b64encode(
            gzip.compress(TEXTURES[tex](), compresslevel=9, mtime=0)).decode("ascii")
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(plist(values))
        print(name)


if __name__ == "__main__":
    main()
