#!/bin/sh
# Writes the TIFF test pictures beside this script with ImageMagick (only
# needed to remake them). The pattern of rgba.pam / ga.pam is what the
# particle test expects: see tiffPixel() and greyPixel() there.
set -e
cd "$(dirname "$0")"
python3 - <<'PY'
def pam(name, depth, tupl, px):
    with open(name, "wb") as f:
        f.write(f"P7\nWIDTH 9\nHEIGHT 7\nDEPTH {depth}\nMAXVAL 255\nTUPLTYPE {tupl}\nENDHDR\n".encode())
        f.write(bytes(v for y in range(7) for x in range(9) for v in px(x, y)))
pam("rgba.pam", 4, "RGB_ALPHA", lambda x, y: (30 * x, 40 * y, 255 - 25 * x, 255 - 36 * y))
pam("ga.pam", 2, "GRAYSCALE_ALPHA", lambda x, y: (25 * x + 5 * y, 255 - 30 * y))
# A larger, partly noisy picture: LZW's code table fills and starts over.
state = [12345]
def noise():
    state[0] = (state[0] * 1103515245 + 12345) & 0x7fffffff
    return state[0] >> 16
with open("big.pam", "wb") as f:
    f.write(b"P7\nWIDTH 96\nHEIGHT 64\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
    f.write(bytes(v for y in range(64) for x in range(96)
                  for v in ((noise() & 255, x * 2, y * 3, 255 - (noise() & 63)) if x > 40
                            else (x * 5, y * 4, (x * y) & 255, 255))))
PY
IM="convert -define tiff:rows-per-strip=3"
$IM rgba.pam -compress None rgba_none.tif
$IM rgba.pam -compress LZW -define tiff:predictor=2 rgba_lzw_predictor.tif
$IM rgba.pam -compress LZW -define tiff:rows-per-strip=7 rgba_lzw.tif
$IM rgba.pam -compress Zip rgba_zip.tif
$IM rgba.pam -compress RLE -define tiff:endian=msb rgba_packbits_msb.tif
$IM rgba.pam -compress LZW -define tiff:alpha=associated rgba_associated.tif
$IM rgba.pam -alpha off -compress LZW rgb_lzw.tif
$IM ga.pam -type GrayscaleAlpha -compress LZW ga_lzw.tif
convert big.pam -compress None big_none.tif
convert big.pam -compress LZW big_lzw.tif
convert big.pam -compress LZW -define tiff:predictor=2 -define tiff:rows-per-strip=5 big_lzw_predictor.tif
convert big.pam -compress Zip -define tiff:endian=msb big_zip_msb.tif
# Refused: 16 bits, tiles, a palette.
$IM rgba.pam -depth 16 -compress None rgba16.tif
convert rgba.pam -compress None -define tiff:tile-geometry=16x16 rgba_tiled.tif
convert rgba.pam -alpha off -type Palette -compress None palette.tif
# Damaged: cut short.
head -c 200 rgba_lzw.tif > cut_lzw.tif
rm -f rgba.pam ga.pam big.pam
# The particle file that embeds one of them, gzipped, as particle tools write it.
python3 - <<'PY'
import base64, gzip, re
data = base64.b64encode(gzip.compress(open("rgba_lzw_predictor.tif", "rb").read(), 9, mtime=0)).decode()
text = open("../embedded_gzip.plist").read()
open("../embedded_tiff.plist", "w").write(re.sub(r"<string>H4s[^<]*</string>", "<string>" + data + "</string>", text))
PY
