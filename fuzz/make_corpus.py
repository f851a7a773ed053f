#!/usr/bin/env python3
"""Writes the fuzzers' starting inputs into fuzz/corpus/<target>/.

Small valid files of every layout each reader meets (PNG colour types, bit
depths, palettes with transparency, interlacing; TIFF in every compression,
with the predictor, in strips, either byte order; plists with and without an
embedded picture; settings and placeholder tables), so the fuzzers start deep
inside the readers. The output is the same from run to run.

Usage: make_corpus.py [OUT_DIR]   (default: fuzz/corpus beside this file)
"""
import base64
import gzip
import os
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def chunk(kind, data):
    c = kind + data
    return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)


def pack_row(samples, depth):
    if depth == 8:
        return bytes(samples)
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    out, acc, bits = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        bits += depth
        if bits == 8:
            out.append(acc)
            acc, bits = 0, 0
    if bits:
        out.append(acc << (8 - bits))
    return bytes(out)


def png(w, h, colour, depth, sample, interlace=False, extra=b"", filt=0):
    """sample(x, y) -> tuple of channel values within the depth."""
    def rows(xs, ys):
        raw = bytearray()
        for y in ys:
            line = []
            for x in xs:
                line.extend(sample(x, y))
            raw.append(filt)
            data = pack_row(line, depth)
            if filt == 1:  # Sub, to reach the unfiltering code
                bpp = max(1, CHANNELS[colour] * depth // 8)
                data = bytes((data[i] - (data[i - bpp] if i >= bpp else 0)) & 255 for i in range(len(data)))
            raw.extend(data)
        return raw

    if interlace:
        raw = bytearray()
        for x0, y0, dx, dy in ADAM7:
            xs, ys = list(range(x0, w, dx)), list(range(y0, h, dy))
            if xs and ys:
                raw.extend(rows(xs, ys))
    else:
        raw = rows(range(w), range(h))
    ihdr = struct.pack(">IIBBBBB", w, h, depth, colour, 0, 0, 1 if interlace else 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def pngs():
    out = {}
    top = lambda d: (1 << d) - 1
    for colour, depths in {0: [1, 2, 4, 8, 16], 2: [8, 16], 3: [1, 2, 4, 8], 4: [8, 16], 6: [8, 16]}.items():
        for depth in depths:
            n = CHANNELS[colour]

            def sample(x, y, depth=depth, n=n, colour=colour):
                if colour == 3:
                    return ((x + y) % min(4, 1 << depth),)
                return tuple(((x * 7 + y * 3 + c * 5) % (top(depth) + 1)) for c in range(n))

            extra = b""
            if colour == 3:
                extra = chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255]))
                extra += chunk(b"tRNS", bytes([255, 128, 0]))
            elif colour == 0 and depth == 8:
                extra = chunk(b"tRNS", struct.pack(">H", 3))
            elif colour == 2 and depth == 8:
                extra = chunk(b"tRNS", struct.pack(">HHH", 7, 3, 5))
            out[f"c{colour}_d{depth}.png"] = png(5, 3, colour, depth, sample, extra=extra)
            if depth in (1, 8):
                # The same picture plain and interlaced: both must decode alike.
                out[f"c{colour}_d{depth}_9x9.png"] = png(9, 9, colour, depth, sample, False, extra)
                out[f"c{colour}_d{depth}_9x9_adam7.png"] = png(9, 9, colour, depth, sample, True, extra)
    rgba = lambda x, y: (x * 40 % 256, y * 40 % 256, 128, (x + y) * 30 % 256)
    out["rgba_sub_filter.png"] = png(6, 4, 6, 8, rgba, filt=1)
    out["one_pixel.png"] = png(1, 1, 6, 8, lambda x, y: (255, 255, 255, 128))
    return out


def filtered(rows, bpp, types):
    """rows: unfiltered byte rows; each row i gets filter types[i % len(types)]."""
    out, prev = bytearray(), bytes(len(rows[0]))
    for i, row in enumerate(rows):
        t = types[i % len(types)]
        line = bytearray()
        for x in range(len(row)):
            a = row[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if t == 0:
                pred = 0
            elif t == 1:
                pred = a
            elif t == 2:
                pred = b
            elif t == 3:
                pred = (a + b) // 2
            else:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
            line.append((row[x] - pred) & 255)
        out.append(t)
        out.extend(line)
        prev = row
    return bytes(out)


def fast_pngs():
    """8-bit RGB and RGBA, the decoder's own path: every row filter, image
    data split over chunks, chunks it skips, and one it leaves to libpng."""
    out = {}
    for colour, n in ((2, 3), (6, 4)):
        w, h = 7, 10
        rows = [bytes((x * 37 + y * 91 + c * 53 + (x * y) % 7) % 256 if c < 3 else
                      (0 if (x + y) % 5 == 0 else 255 if (x + y) % 5 == 1 else (x * 29 + y * 13) % 256)
                      for x in range(w) for c in range(n)) for y in range(h)]
        ihdr = chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour, 0, 0, 0))
        data = zlib.compress(filtered(rows, n, [0, 1, 2, 3, 4]), 9)
        sig, end = b"\x89PNG\r\n\x1a\n", chunk(b"IEND", b"")
        name = "rgb" if colour == 2 else "rgba"
        out[f"{name}_every_filter.png"] = sig + ihdr + chunk(b"IDAT", data) + end
        thirds = [data[:len(data) // 3], data[len(data) // 3:2 * len(data) // 3], data[2 * len(data) // 3:]]
        out[f"{name}_split_data.png"] = (sig + ihdr + chunk(b"tEXt", b"Title\0soup") +
                                         chunk(b"PLTE", bytes(range(12))) +
                                         b"".join(chunk(b"IDAT", t) for t in thirds) + chunk(b"zzZz", b"x") + end)
        if colour == 2:
            out["rgb_trns.png"] = sig + ihdr + chunk(b"tRNS", struct.pack(">HHH", 1, 2, 3)) + chunk(b"IDAT", data) + end
    return out


# --- TIFF: baseline, strips, the compressions the reader takes.

def lzw(data):
    """TIFF's LZW: most significant bit first, the code width grows one code early."""
    bits = []

    def emit(code, width):
        bits.extend((code >> (width - 1 - i)) & 1 for i in range(width))

    table = {bytes([i]): i for i in range(256)}
    width, nxt, w = 9, 258, b""
    emit(256, width)
    for c in data:
        wc = w + bytes([c])
        if wc in table:
            w = wc
            continue
        emit(table[w], width)
        table[wc] = nxt
        nxt += 1
        if nxt > (1 << width) - 1 and width < 12:
            width += 1
        if nxt >= 4093:
            emit(256, width)
            table = {bytes([i]): i for i in range(256)}
            width, nxt = 9, 258
        w = bytes([c])
    if w:
        emit(table[w], width)
    emit(257, width)
    bits.extend([0] * (-len(bits) % 8))
    return bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))


def packbits(data):
    out, i = bytearray(), 0
    while i < len(data):
        run = 1
        while i + run < len(data) and run < 128 and data[i + run] == data[i]:
            run += 1
        if run >= 3:
            out += bytes([(257 - run) & 255, data[i]])
            i += run
            continue
        j = i
        while j < len(data) and j - i < 128 and not (j + 2 < len(data) and data[j] == data[j + 1] == data[j + 2]):
            j += 1
        out += bytes([j - i - 1]) + data[i:j]
        i = j
    return bytes(out)


def tiff(w, h, spp, pixels, compression=1, predictor=1, photometric=None, extra=None, rows_per_strip=None,
         big=False):
    """pixels: bytes, spp samples a pixel, rows top to bottom."""
    e = ">" if big else "<"
    photometric = (2 if spp >= 3 else 1) if photometric is None else photometric
    rps = rows_per_strip or h
    row = w * spp
    strips = []
    for y0 in range(0, h, rps):
        raw = bytearray(pixels[y0 * row:min(h, y0 + rps) * row])
        if predictor == 2:
            for r in range(len(raw) // row):
                base = r * row
                for i in range(row - 1, spp - 1, -1):
                    raw[base + i] = (raw[base + i] - raw[base + i - spp]) & 255
        raw = bytes(raw)
        strips.append({1: lambda d: d, 5: lzw, 8: zlib.compress, 32773: packbits}[compression](raw))
    tags = [(256, 4, [w]), (257, 4, [h]), (258, 3, [8] * spp), (259, 3, [compression]), (262, 3, [photometric]),
            (273, 4, [0] * len(strips)), (277, 3, [spp]), (278, 4, [rps]), (279, 4, [len(s) for s in strips]),
            (284, 3, [1])]
    if predictor != 1:
        tags.append((317, 3, [predictor]))
    if extra is not None:
        tags.append((338, 3, [extra]))
    tags.sort()
    ifd_size = 2 + 12 * len(tags) + 4
    data_at = 8 + ifd_size
    blobs, offsets = bytearray(), []
    # Out-of-line value arrays first, then the strips.
    arrays = {}
    for tag, typ, vals in tags:
        size = 2 if typ == 3 else 4
        if size * len(vals) > 4 and tag != 273:
            arrays[tag] = data_at + len(blobs)
            blobs += b"".join(struct.pack(e + ("H" if typ == 3 else "I"), v) for v in vals)
    strip_list_at = data_at + len(blobs)
    if len(strips) > 1:
        blobs += b"\0" * (4 * len(strips))
    for st in strips:
        offsets.append(data_at + len(blobs))
        blobs += st
    if len(strips) > 1:
        start = strip_list_at - data_at
        blobs[start:start + 4 * len(strips)] = b"".join(struct.pack(e + "I", o) for o in offsets)
        arrays[273] = strip_list_at
    out = bytearray((b"MM\0*" if big else b"II*\0") + struct.pack(e + "I", 8))
    out += struct.pack(e + "H", len(tags))
    for tag, typ, vals in tags:
        if tag == 273 and len(strips) == 1:
            vals = offsets
        out += struct.pack(e + "HHI", tag, typ, len(vals))
        if tag in arrays:
            out += struct.pack(e + "I", arrays[tag])
        else:
            fmt = "H" if typ == 3 else "I"
            packed = b"".join(struct.pack(e + fmt, v) for v in vals)
            out += packed + b"\0" * (4 - len(packed))
    out += struct.pack(e + "I", 0)
    return bytes(out + blobs)


def tiffs():
    w, h = 7, 5
    rgba = bytes(v for y in range(h) for x in range(w)
                 for v in (x * 30 % 256, y * 50 % 256, (x + y) * 20 % 256, 255 if (x + y) % 3 else 128))
    grey = bytes((x * 37 + y * 11) % 256 for y in range(h) for x in range(w))
    out = {}
    # The same straight-alpha picture every way: all must decode alike.
    for name, comp in (("none", 1), ("lzw", 5), ("deflate", 8), ("packbits", 32773)):
        out[f"rgba_{name}.tif"] = tiff(w, h, 4, rgba, comp, extra=2)
        out[f"rgba_{name}_predictor.tif"] = tiff(w, h, 4, rgba, comp, predictor=2, extra=2, big=comp == 5)
        out[f"rgba_{name}_strips.tif"] = tiff(w, h, 4, rgba, comp, extra=2, rows_per_strip=2)
    out["rgb.tif"] = tiff(w, h, 3, bytes(b for i, b in enumerate(rgba) if i % 4 != 3))
    out["grey.tif"] = tiff(w, h, 1, grey, 5)
    out["grey_white_is_zero.tif"] = tiff(w, h, 1, grey, 32773, photometric=0)
    out["grey_alpha_premultiplied.tif"] = tiff(w, h, 2, bytes(v for g in grey for v in (g // 2, 200)), 8, extra=1)
    long_run = bytes((i // 97) % 256 for i in range(64 * 64))  # long strings: the code width grows to 12 bits
    out["grey_64_lzw.tif"] = tiff(64, 64, 1, long_run, 5)
    return out


def small_plist(texture_data=None):
    keys = {"maxParticles": "<integer>20</integer>", "duration": "<real>0.5</real>",
            "particleLifespan": "<real>0.4</real>", "emitterType": "<integer>1</integer>",
            "maxRadius": "<real>40</real>", "startColorRed": "<real>1</real>",
            "textureFileName": "<string>dot.png</string>", "flag": "<true/>"}
    if texture_data:
        keys["textureImageData"] = f"<string>{texture_data}</string>"
    body = "".join(f"<key>{k}</key>{v}" for k, v in keys.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' + body +
            "<key>nested</key><dict><key>a</key><real>1</real></dict></dict></plist>\n").encode()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus")
    files = {t: {} for t in ("png", "tiff", "particle_texture", "particle_plist", "settings", "placeholder_table")}
    files["tiff"] = tiffs()
    images = pngs()
    files["png"] = {**images, **fast_pngs()}
    dot = images["c6_d8.png"]
    files["particle_texture"] = {
        "rgba.png": dot, "grey_adam7.png": images["c0_d8_9x9_adam7.png"],
        "gzip_base64.txt": base64.b64encode(gzip.compress(dot, mtime=0)).decode().encode(),
        "zlib_base64.txt": base64.b64encode(zlib.compress(dot)).decode().encode(),
        "tiff_header.bin": b"II*\x00\x08\x00\x00\x00",
        "rgba_lzw.tif": files["tiff"]["rgba_lzw_predictor.tif"],
        "tiff_gzip_base64.txt": base64.b64encode(gzip.compress(files["tiff"]["rgba_packbits.tif"], mtime=0)),
    }
    embedded = base64.b64encode(gzip.compress(dot, mtime=0)).decode()
    files["particle_plist"] = {"small.plist": small_plist(), "small_embedded.plist": small_plist(embedded),
                               "small_embedded_tiff.plist": small_plist(base64.b64encode(
                                   gzip.compress(files["tiff"]["rgba_lzw.tif"], mtime=0)).decode())}
    for name in sorted(os.listdir(ASSETS)):
        if name.endswith(".plist"):
            with open(os.path.join(ASSETS, name), "rb") as f:
                files["particle_plist"][name] = f.read()
    files["settings"] = {
        "sound_on.txt": b"SoundOn=true\n",
        "mixed.txt": b"# comment\nSoundOn = false\r\nMusic=true\nbad line\n=true\nx=maybe\n",
        "empty.txt": b"",
    }
    table = open(os.path.join(ASSETS, "placeholders.tsv"), "rb").read().splitlines(True)
    files["placeholder_table"] = {
        "head.tsv": b"".join(table[:40]),
        "odd.tsv": b"# comment\nBT Eat Again.png\t220\t90\textra\r\nbad\t0\t5\nx.png\t1e9\t5\nnan.png\tnan\t4\n",
    }
    for target, entries in files.items():
        d = os.path.join(out, target)
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
        for name, data in entries.items():
            with open(os.path.join(d, name), "wb") as f:
                f.write(data)
        print(f"{target}: {len(entries)} files")


if __name__ == "__main__":
    main()
