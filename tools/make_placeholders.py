#!/usr/bin/env python3
"""Builds assets/placeholders.tsv: the size at which each picture is drawn
while the real art is missing ("name<TAB>width<TAB>height", one row a picture).

Sizes come from the size hints of the asset list (assets/asset_list.tsv: every
asset file the game names), in this order of trust:
  1. a full-screen or full-window picture: 1136 x 640;
  2. a hand-set size below (SET), where a hint is vague or a layout needs more;
  3. the first explicit "W x H" in the hints (ranges take their middle);
  4. "about W wide" / "H high" alone, the other side from the kind's default;
  5. "same as X" / "same canvas as X" / "front of X": X's size;
  6. a default by kind, read from the file name (buttons, bowls, hit areas...).
Scenes may override rows in assets/placeholders.d/<scene>.tsv (read after this).

Usage: make_placeholders.py [ASSETS_TSV] [OUT_TSV]
"""
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_IN = os.path.join(HERE, "..", "assets", "asset_list.tsv")
DEFAULT_OUT = os.path.join(HERE, "..", "assets", "placeholders.tsv")

FULL = (1136, 640)

# Hand-set sizes: vague hints, or pictures whose taps/drops need a known box.
SET = {
    "Splsh_Title.png": (620, 220),
    "Splsh_PLay_BT.png": (200, 200),
    "Splsh_BT_More.png": (120, 200),
    "Splsh_BT_LIke.png": (120, 200),
    "Splsh_Light_01.png": (70, 110),
    "Splsh_Light_02.png": (70, 110),
    "Splsh_Noodle.png": (230, 170),
    "Splsh_Manchurian.png": (260, 180),
    "Splsh_Spring_Roll.png": (260, 180),
    "Splsh_Soup.png": (230, 170),
    "Lvl_Next.png": (90, 90),
    "Lvl_Prev.png": (90, 90),
    "Hand.png": (100, 120),
    "Eat.png": (80, 80),
    "Star1.png": (60, 60),
    "Star_2.png": (60, 60),
    "BT_Eat Again.png": (220, 90),
    "BT_drink_Again.png": (220, 90),
    "BT_Next_Screen.png": (110, 110),
    "BT_NextMain.png": (110, 110),
    "Showmain_Dish_Finale.png": (480, 270),
    "Spring_Stove.png": (336, 260),
    "Stove1.png": (334, 240),
    "Oil.png": (120, 290),
    "Manchurian_Oil.png": (110, 240),
    "ketchup1.png": (110, 300),
    "New_Noodles_Soy_Souce.png": (110, 280),
    "Noodles_Soy_Souce.png": (110, 280),
    "Penal1.png": (560, 160),
    "Soup_Panel.png": (960, 200),
    "Spoon1.png": (200, 120),
    "Eat_Again.png": (220, 90),
    "Dummy_Pam_Images.png": (300, 200),
    "HotDog_onion_cooked.png": (300, 200),
    "HotDog_onion_cooked_2.png": (300, 200),
    "Hotdog_bread_1.png": (300, 250),
    "Dummy_1_1.png": (100, 100),
    "DummyMix_Bowl.png": (420, 420),
    "Timer.png": (130, 60),
    "Noodles_Machine2.png": (260, 300),
    "Noodles_Machine1.png": (260, 300),
    "Spring_Pan_2.png": (300, 300),
    "cup2_water.png": (120, 150),
    "Soup_Cup_Soup.png": (150, 100),
    "boil_rice_3.png": (200, 120),
    "chicken.png": (200, 120),
    "omlet_Bowl.png": (120, 80),
    "Rice_onion_Bowl.png": (120, 80),
    "Salad_MixMasalo.png": (200, 120),
    "final_dish_rice.png": (360, 200),
    "Final_Salad_Dish.png": (360, 200),
    "SoundOn_N.png": (90, 90),
    # The picker's dish pages: icon and upper picture of each page.
    "Chinsese_Salad_icon.png": (420, 320),
    "Chowmein_icon.png": (420, 320),
    "FriedRice_icon.png": (420, 320),
    "4Szechwan_chill_chicken.png": (420, 320),
    "Chinsese_Salad_1.png": (420, 320),
    "Chinsese_Salad_2.png": (420, 320),
    "Chinsese_Salad_3.png": (420, 320),
    "4Szechwan_chill_chicken1.png": (420, 320),
    "SoundOff_N.png": (90, 90),
}

# Defaults by kind, matched against the file name in this order.
KINDS = [
    (r"^dummy", (100, 100)),
    (r"(^|_)bt(_|\d|\.)|^bt_|_bt\d|button", (90, 90)),
    (r"^lvl_", (420, 320)),
    (r"icon", (100, 100)),
    (r"stove", (336, 240)),
    (r"bowl|bowal|bolw", (300, 190)),
    (r"pan|tawa|tavi", (400, 260)),
    (r"dish|deish", (420, 260)),
    (r"cup", (140, 218)),
    (r"spoon|chmcho|chamcho|tong", (160, 160)),
    (r"(?<!b)oil|dhar|thar|water|souce|sauce|soy|vine", (120, 200)),
    (r"knif|tool|stick|machine", (200, 200)),
    (r"bord|board|cloth|rotli|rorring", (420, 300)),
    (r"star|light|bubble|buble", (60, 60)),
    (r"bg", FULL),
]
FALLBACK = (150, 150)

NUM = r"(\d+(?:\.\d+)?)"
RANGE = NUM + r"(?:\s*(?:\.\.|-)\s*" + NUM + r")?"
RE_WXH = re.compile(r"(?<![\d.])" + RANGE + r"\s*x\s*" + RANGE + r"(?![\d.]*\s*(?:times|scaleMin|m\b))")
RE_WIDE = re.compile(r"(?:about|~|roughly|at least|at most)?\s*~?" + RANGE + r"(?:\s*px)?\s*wide")
RE_HIGH = re.compile(r"(at least|at most|less than|taller than|about|~)?\s*(?:about\s*)?~?" + RANGE +
                     r"(?:\s*px)?\s*(?:high|tall)")
RE_TALLER = re.compile(r"taller than\s*" + NUM)
RE_REF = re.compile(r"(?:same (?:canvas|size|node)? ?as|front of|same as)\s+\"?([A-Za-z0-9_ .\-]+?\.png)")


def mid(a, b):
    a = float(a)
    return a if b is None else (a + float(b)) / 2


def kind_default(name):
    low = name.lower()
    for pat, size in KINDS:
        if re.search(pat, low):
            return size
    return FALLBACK


def from_hints(name, hints):
    """Returns (size or None, reference name or None) read from the hint text."""
    text = hints.replace("\u00d7", "x")
    segs = [s.strip() for s in text.split("|") if s.strip()]
    low = text.lower()
    if ("full-screen" in low or "full-window" in low) and "fit inside" not in low:
        return FULL, None
    # The first segment that gives a size or names a twin decides.
    for s in segs:
        for m in RE_WXH.finditer(s):
            w, h = mid(m.group(1), m.group(2)), mid(m.group(3), m.group(4))
            if w >= 16 and h >= 16 and float(m.group(1)).is_integer():
                return (round(w), round(h)), None
        m = RE_REF.search(s)
        if m and m.group(1) != name:
            return None, m.group(1)
    w = h = None
    for s in segs:
        if w is None:
            m = RE_WIDE.search(s)
            if m:
                w = mid(m.group(1), m.group(2))
        if h is None:
            m = RE_HIGH.search(s)
            if m:
                v = mid(m.group(2), m.group(3))
                q = (m.group(1) or "").strip()
                h = v * 1.1 if q in ("at least", "taller than") else v * 0.9 if q == "less than" else v
            else:
                m = RE_TALLER.search(s)
                if m:
                    h = float(m.group(1)) * 1.1
    if w is not None or h is not None:
        dw, dh = kind_default(name)
        if w is None:
            w = h * dw / dh if dh else dw
        if h is None:
            h = w * dh / dw if dw else dh
        return (round(w), round(h)), None
    return None, None


def build(rows):
    pictures = [(r["file"], r.get("size hints") or "") for r in rows if r.get("kind") == "picture"]
    sizes, refs = {}, {}
    for name, hints in pictures:
        if name in SET:
            sizes[name] = SET[name]
            continue
        size, ref = from_hints(name, hints)
        if size:
            sizes[name] = size
        elif ref:
            refs[name] = ref
    # Resolve "same as" chains; a loop or an unknown name takes the kind default.
    for name in refs:
        seen, cur = {name}, refs[name]
        while cur in refs and cur not in seen:
            seen.add(cur)
            cur = refs[cur]
        sizes[name] = sizes.get(cur) or kind_default(cur)
    for name, _ in pictures:
        sizes.setdefault(name, kind_default(name))
    return [(name, sizes[name]) for name, _ in sorted(pictures, key=lambda p: p[0].lower())]


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_IN
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    with open(src, newline="", encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    rows = list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))
    table = build(rows)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        # No header: every line is a row, as the loader reads it.
        for name, (w, h) in table:
            f.write(f"{name}\t{w}\t{h}\n")
    print(f"{len(table)} pictures -> {out}")


if __name__ == "__main__":
    main()
