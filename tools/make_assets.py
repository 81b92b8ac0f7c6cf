#!/usr/bin/python3
"""Generate every picture that Glimmerdeck embeds, into assets/.

Run from anywhere with Debian's Python and its python3-pil and python3-numpy
packages (apt-get install python3-pil python3-numpy):

    /usr/bin/python3 tools/make_assets.py

The output is deterministic: every random choice comes from a fixed seed and
no file carries a timestamp, so two runs write byte-identical files.  The
banner lettering uses the font in assets/fonts/, which is committed with the
pictures.
"""

import io
import math
import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets")
FONT = os.path.join(OUT, "fonts", "GoudyBookletter1911.otf")


# ---------------------------------------------------------------------------
# Saving helpers.  Each one writes a file in exactly the format the editor
# expects and nothing else (no metadata, no timestamps).

def out_path(name):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_bmp24(img, name):
    img.convert("RGB").save(out_path(name), format="BMP")


def save_jpeg(img, name, quality=85):
    img.convert("RGB").save(out_path(name), format="JPEG", quality=quality,
                            optimize=True, subsampling=2)


def save_png(img, name):
    img.save(out_path(name), format="PNG", optimize=True)


def save_gif(img, name, colors=64):
    """Save an RGB picture, or an RGBA one whose alpha marks the transparent
    background, as a single-frame GIF with a palette of `colors` entries."""
    if img.mode == "RGBA":
        alpha = np.asarray(img)[:, :, 3]
        rgb = img.convert("RGB")
        pal = rgb.quantize(colors=colors - 1, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE)
        idx = np.asarray(pal).copy()
        tindex = colors - 1
        idx[alpha < 128] = tindex
        palette = pal.getpalette()[: 3 * (colors - 1)]
        palette += [0, 0, 0] * (colors - len(palette) // 3)
        out = Image.fromarray(idx.astype(np.uint8), "P")
        out.putpalette(palette)
        out.save(out_path(name), format="GIF", transparency=tindex,
                 optimize=False)
    else:
        pal = img.convert("RGB").quantize(colors=colors,
                                          method=Image.Quantize.MEDIANCUT,
                                          dither=Image.Dither.NONE)
        pal.save(out_path(name), format="GIF", optimize=False)


# ---------------------------------------------------------------------------
# Noise.  Everything random goes through numpy generators with fixed seeds.

def rng(seed):
    return np.random.default_rng(seed)


def fractal_noise(h, w, seed, beta=2.0, low_cut=1.0):
    """Smooth noise of shape (h, w) scaled to 0..1, made by filtering white
    noise with a 1/f**beta spectrum.  Larger beta gives smoother noise."""
    r = rng(seed)
    white = r.standard_normal((h, w))
    fy = np.fft.fftfreq(h)[:, None] * h
    fx = np.fft.fftfreq(w)[None, :] * w
    f = np.sqrt(fx * fx + fy * fy)
    f[0, 0] = 1.0
    amp = 1.0 / np.maximum(f, low_cut) ** (beta / 2.0)
    amp[0, 0] = 0.0
    n = np.real(np.fft.ifft2(np.fft.fft2(white) * amp))
    n -= n.min()
    n /= max(n.max(), 1e-9)
    return n


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def lerp(a, b, t):
    return a + (b - a) * t


# ---------------------------------------------------------------------------
# Vector pen for the small glyphs.  Coordinates are in output pixels (a pixel
# (i, j) covers [i, i+1) x [j, j+1)); drawing happens on an 8x supersampled
# coverage mask that is box-filtered down and then sharpened, which keeps
# strokes crisp at 30 x 42 while still smoothing diagonals.

SS = 8


class Pen:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.im = Image.new("L", (w * SS, h * SS), 0)
        self.d = ImageDraw.Draw(self.im)

    @staticmethod
    def _pts(pts):
        return [(x * SS, y * SS) for x, y in pts]

    def poly(self, pts, fill=255):
        self.d.polygon(self._pts(pts), fill=fill)

    def rect(self, x0, y0, x1, y1, fill=255):
        self.d.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1],
                         fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill=255):
        self.d.ellipse([(cx - rx) * SS, (cy - ry) * SS,
                        (cx + rx) * SS - 1, (cy + ry) * SS - 1], fill=fill)

    def circle(self, cx, cy, r, fill=255):
        self.ellipse(cx, cy, r, r, fill)

    def oval(self, cx, cy, rx, ry, angle_deg=0.0, fill=255, n=48):
        a = math.radians(angle_deg)
        ca, sa = math.cos(a), math.sin(a)
        pts = []
        for i in range(n):
            t = 2 * math.pi * i / n
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
        self.poly(pts, fill)

    def line(self, pts, width, fill=255, caps=True):
        """A polyline with round joins and (optionally) round caps."""
        pp = self._pts(pts)
        wpx = max(1, int(round(width * SS)))
        self.d.line(pp, fill=fill, width=wpx, joint="curve")
        r = width / 2.0
        if caps:
            for x, y in pts:
                self.circle(x, y, r, fill)
        else:
            for x, y in pts[1:-1]:
                self.circle(x, y, r, fill)

    def arc(self, cx, cy, rx, ry, a0, a1, width, fill=255, caps=True, n=None):
        """Arc of an ellipse from angle a0 to a1 (degrees, y down)."""
        n = n or max(8, int(abs(a1 - a0) / 4))
        pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
               for i in range(n + 1)]
        self.line(pts, width, fill, caps)
        return pts

    def ring(self, cx, cy, rx, ry, width, fill=255):
        self.arc(cx, cy, rx, ry, 0, 360, width, fill, caps=False, n=90)

    def dotted(self, pts, step, r, fill=255, closed=True):
        """Dots of radius r spaced `step` along a polyline."""
        seq = list(pts) + ([pts[0]] if closed else [])
        carry = 0.0
        for (x0, y0), (x1, y1) in zip(seq, seq[1:]):
            seg = math.hypot(x1 - x0, y1 - y0)
            t = carry
            while t <= seg:
                f = t / seg if seg else 0
                self.circle(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, r, fill)
                t += step
            carry = t - seg

    def star(self, cx, cy, r_out, r_in, points=4, rot=-90.0, fill=255):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + 180.0 * i / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, fill)

    def coverage(self, sharpen=1.6):
        small = self.im.resize((self.w, self.h), Image.Resampling.BOX)
        c = np.asarray(small, dtype=np.float64) / 255.0
        return np.clip((c - 0.5) * sharpen + 0.5, 0.0, 1.0)


class Glyph:
    """The layers of one glyph, painted in this order onto the card."""
    ORDER = ("mid", "ink", "acc", "acc2", "hi")

    def __init__(self, w, h):
        for name in self.ORDER:
            setattr(self, name, Pen(w, h))


INK = np.array([38, 24, 14], float)        # dark brown-black ink
MID = np.array([128, 100, 68], float)      # faded ink for secondary shapes
ACC = np.array([176, 40, 18], float)       # dark red for fire and blood
ACC2 = np.array([236, 150, 36], float)     # orange-gold for flame cores
PARCH_HI = np.array([246, 234, 198], float)  # light parchment for cut-outs


def paint(base, glyph, colours=None):
    """Composite a glyph's layers onto a float RGB array."""
    colours = colours or {"mid": MID, "ink": INK, "acc": ACC, "acc2": ACC2,
                          "hi": PARCH_HI}
    out = base.copy()
    for name in Glyph.ORDER:
        cov = getattr(glyph, name).coverage()[:, :, None]
        out = out * (1.0 - cov) + colours[name][None, None, :] * cov
    return out


def parchment(w, h, seed, tone=(232, 212, 160)):
    """A parchment face with soft mottling, darker edges and a bevelled
    two-pixel border."""
    n = fractal_noise(64, 64, seed, beta=2.4)[:h, :w]
    base = np.array(tone, float)[None, None, :] * np.ones((h, w, 1))
    base += (n[:, :, None] - 0.5) * np.array([26, 24, 20])
    yy, xx = np.mgrid[0:h, 0:w]
    dx = np.minimum(xx, w - 1 - xx) / (w / 2)
    dy = np.minimum(yy, h - 1 - yy) / (h / 2)
    edge = 1.0 - smoothstep(0.0, 0.5, np.minimum(dx, dy))
    base -= edge[:, :, None] * np.array([34, 38, 40])
    # border: dark outline, then a light top-left and a shaded bottom-right
    dark = np.array([86, 56, 30], float)
    light = np.array([250, 240, 208], float)
    shade = np.array([170, 138, 90], float)
    base[0, :] = base[-1, :] = dark
    base[:, 0] = base[:, -1] = dark
    base[1, 1:-1] = light
    base[1:-1, 1] = light
    base[-2, 1:-1] = shade
    base[1:-2, -2] = shade
    return base


def to_image(arr):
    return Image.fromarray(np.clip(np.rint(arr), 0, 255).astype(np.uint8),
                           "RGB")


# ---------------------------------------------------------------------------
# Spell cards, 30 x 42: parchment, blue dots along the top, dark glyph.
# The glyph area is roughly x 3..27, y 9..40, centred on (15, 24.5).

CARD_W, CARD_H = 30, 42


def blue_dots(arr, count):
    """One to four blue dots along the top of a card."""
    pen = Pen(CARD_W, CARD_H)
    hl = Pen(CARD_W, CARD_H)
    ring = Pen(CARD_W, CARD_H)
    gap = 6.0
    x0 = 15.0 - gap * (count - 1) / 2.0
    for i in range(count):
        cx = x0 + gap * i
        ring.circle(cx, 5.5, 2.5)
        pen.circle(cx, 5.5, 2.0)
        hl.circle(cx - 0.5, 4.5, 0.6)
    arr = blend(arr, ring.coverage(), np.array([20, 30, 70.0]))
    arr = blend(arr, pen.coverage(), np.array([40, 92, 210.0]))
    arr = blend(arr, hl.coverage(), np.array([190, 215, 255.0]))
    return arr


def red_diamonds(arr):
    """The mark of a guest card: three small red diamonds."""
    pen = Pen(CARD_W, CARD_H)
    for cx in (9.0, 15.0, 21.0):
        pen.poly([(cx, 3.0), (cx + 2.2, 5.5), (cx, 8.0), (cx - 2.2, 5.5)])
    return blend(arr, pen.coverage(), np.array([150, 24, 20.0]))


def blend(arr, cov, colour):
    c = cov[:, :, None]
    return arr * (1.0 - c) + colour[None, None, :] * c


def spell_blast(g):
    pts = []
    radii = [12.0, 5.0, 10.0, 5.0, 12.0, 5.0, 9.5, 5.0,
             12.0, 5.0, 10.0, 5.0, 12.0, 5.0, 9.5, 5.0]
    for i, r in enumerate(radii):
        a = math.radians(-90 + 22.5 * i)
        pts.append((15 + r * math.cos(a), 25 + r * math.sin(a)))
    g.ink.poly(pts)
    g.acc.circle(15, 25, 3.4)
    g.hi.circle(15, 25, 1.6)


def spell_lightning(g):
    g.mid.circle(10, 15, 4.2)
    g.mid.circle(16, 12.5, 5.2)
    g.mid.circle(21.5, 15.2, 4.0)
    g.mid.rect(6, 14, 25, 19.4)
    g.ink.poly([(17.5, 16.5), (23, 16.5), (18, 24), (22, 24),
                (11, 40), (13.5, 28), (9, 28)])


def spell_tornado(g):
    rows = [(11.0, 12.0), (14.6, 10.5), (18.2, 9.0), (21.8, 7.4),
            (25.4, 6.0), (29.0, 4.6), (32.6, 3.3), (36.2, 2.0)]
    for k, (y, hw) in enumerate(rows):
        cx = 15.0 + 2.6 * math.sin(k * 0.85)
        g.ink.arc(cx, y, hw, 1.6, 175, 5, 2.0)
    g.ink.circle(5, 33, 1.1)
    g.ink.circle(24.5, 36.5, 1.0)
    g.ink.circle(23.5, 30.5, 0.8)


def bug(pen, wings, cx, cy, s, angle=0.0):
    wings.oval(cx - 1.3 * s, cy - 0.9 * s, 1.5 * s, 0.9 * s, angle - 35)
    wings.oval(cx + 1.3 * s, cy - 0.9 * s, 1.5 * s, 0.9 * s, angle + 35)
    pen.oval(cx, cy, 0.85 * s, 1.35 * s, angle)


def spell_swarm(g):
    # one big insect in the middle, many small ones around it
    g.mid.oval(10.2, 19.5, 5.2, 2.7, -30)
    g.mid.oval(19.8, 19.5, 5.2, 2.7, 30)
    g.ink.circle(15, 17.5, 2.2)
    g.ink.oval(15, 25.5, 3.0, 5.5)
    g.hi.rect(12, 24, 18, 25)
    g.hi.rect(12, 27, 18, 28)
    g.ink.line([(13.8, 15.8), (11.5, 12.0)], 0.9)
    g.ink.line([(16.2, 15.8), (18.5, 12.0)], 0.9)
    for cx, cy, s, a in [(5.5, 12.5, 1.3, -20), (25.0, 11.5, 1.3, 15),
                         (5.0, 28.0, 1.2, 10), (25.5, 27.0, 1.2, -10),
                         (8.0, 36.5, 1.3, 25), (22.5, 37.0, 1.3, -25),
                         (15.0, 37.5, 1.0, 0)]:
        bug(g.ink, g.mid, cx, cy, s, a)


def figure_outline(cx, top, scale=1.0):
    """Outline of a simple standing person (head handled separately)."""
    s = scale
    return [(cx - 3.0 * s, top), (cx + 3.0 * s, top),
            (cx + 7.0 * s, top + 3.0 * s), (cx + 7.5 * s, top + 10.0 * s),
            (cx + 5.0 * s, top + 10.0 * s), (cx + 5.0 * s, top + 6.0 * s),
            (cx + 5.5 * s, top + 18.0 * s), (cx + 1.0 * s, top + 18.0 * s),
            (cx, top + 11.0 * s), (cx - 1.0 * s, top + 18.0 * s),
            (cx - 5.5 * s, top + 18.0 * s), (cx - 5.0 * s, top + 6.0 * s),
            (cx - 5.0 * s, top + 10.0 * s), (cx - 7.5 * s, top + 10.0 * s),
            (cx - 7.0 * s, top + 3.0 * s)]


def spell_invisibility(g):
    body = figure_outline(15, 20.5)
    g.ink.dotted(body, 2.3, 0.75)
    head = [(15 + 3.6 * math.cos(t * math.pi / 8),
             15.5 + 3.6 * math.sin(t * math.pi / 8)) for t in range(16)]
    g.ink.dotted(head, 2.3, 0.75)
    g.ink.star(5.5, 12.0, 3.2, 0.8)
    g.ink.star(25.0, 28.0, 2.6, 0.7)
    g.ink.star(24.0, 12.5, 1.8, 0.5)


def spell_hypnotise(g):
    pts = []
    turns = 3.1
    n = 220
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        r = 0.8 + 11.0 * t
        pts.append((15 + r * math.cos(a), 25 + r * math.sin(a)))
    g.ink.line(pts, 1.7)


def comet(g, cx, cy, r, dx, dy):
    """A falling fireball: red core, dark rim, tail towards (dx, dy)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    tail = [(cx + px * r, cy + py * r), (cx + dx, cy + dy),
            (cx - px * r, cy - py * r)]
    g.ink.poly(tail)
    g.ink.circle(cx, cy, r)
    g.acc.circle(cx - ux * 0.3, cy - uy * 0.3, r - 1.0)
    g.acc2.circle(cx - ux * 0.6, cy - uy * 0.6, max(0.6, r - 2.2))


def spell_firestorm(g):
    comet(g, 8.5, 33.5, 3.4, 7, -10)
    comet(g, 20.5, 36.0, 3.2, 7, -10)
    comet(g, 14.0, 21.5, 2.9, 7, -9)
    comet(g, 6.5, 16.0, 2.0, 5, -6)
    comet(g, 23.5, 24.0, 2.0, 5, -6)


def ghost(pen, eyes, cx, top, w, h, erase_pen=None):
    r = w / 2.0
    pts = []
    for i in range(25):
        a = math.pi + math.pi * i / 24
        pts.append((cx + r * math.cos(a), top + r + r * math.sin(a)))
    bottom = top + h
    scallops = 3
    for i in range(scallops * 2 + 1):
        x = cx + r - (2 * r) * i / (scallops * 2)
        y = bottom - (1.8 if i % 2 else 0.0)
        pts.append((x, y))
    if erase_pen is not None:
        erase_pen.poly([(x + (x - cx) * 0.18, y + (y - (top + h / 2)) * 0.1)
                        for x, y in pts], fill=0)
    pen.poly(pts)
    eyes.oval(cx - r * 0.38, top + r * 0.95, r * 0.22, r * 0.32)
    eyes.oval(cx + r * 0.38, top + r * 0.95, r * 0.22, r * 0.32)


def spell_ghost_army(g):
    ghost(g.mid, g.mid, 7.5, 11.0, 9.0, 16.0)
    ghost(g.mid, g.mid, 22.5, 11.0, 9.0, 16.0)
    # cut the back ghosts' eyes as holes in the faded layer
    for cx in (7.5, 22.5):
        g.mid.oval(cx - 1.7, 15.3, 1.0, 1.45, fill=0)
        g.mid.oval(cx + 1.7, 15.3, 1.0, 1.45, fill=0)
    ghost(g.ink, g.hi, 15.0, 18.0, 12.5, 21.0, erase_pen=g.mid)


def spell_erode(g):
    # a peak whose right flank crumbles away into falling pieces and water
    g.ink.poly([(2.5, 37), (9.5, 17), (12, 19), (15, 12), (17.5, 17),
                (16, 20), (18.5, 22), (16.5, 25), (19, 27.5), (17.5, 31),
                (20.5, 33.5), (19.5, 37)])
    g.hi.line([(9.5, 18.5), (7.5, 24)], 0.8)
    g.hi.line([(15, 13.5), (13, 18)], 0.8)
    for x, y, r in [(20.5, 19.5, 1.4), (22.5, 24.5, 1.3), (21.5, 29.5, 1.1),
                    (24.5, 31.5, 1.0), (25.5, 22.0, 0.9), (24.0, 35.5, 0.9),
                    (26.5, 27.5, 0.8)]:
        g.ink.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)])
    for k, y in enumerate((36.5, 39.5)):
        wave = [(3 + i * 0.5, y + 0.9 * math.sin(i * 0.5 * 1.4 + k * 2))
                for i in range(49)]
        g.ink.line(wave, 1.2)


def spell_swamp(g):
    for y in (33.5, 37.5):
        wave = [(3.5 + i * 0.5, y + 0.9 * math.sin(i * 0.5 * 1.1 + y))
                for i in range(47)]
        g.ink.line(wave, 1.3)
    for x, top, lean in [(9.0, 15.0, -1.5), (15.5, 11.0, 0.5), (21.5, 17.0, 1.8)]:
        g.ink.line([(x, 33), (x + lean * 0.4, top + 7), (x + lean, top - 2)], 1.1)
        g.ink.oval(x + lean * 0.55, top + 3.0, 1.8, 3.9, lean * 5)
    # blades of grass
    g.ink.line([(12, 33), (10.5, 27), (7.5, 24)], 1.0)
    g.ink.line([(19, 33), (19.8, 28), (23.5, 24.5)], 1.0)
    g.mid.ring(25.0, 29.0, 1.3, 1.3, 0.7)
    g.mid.ring(5.0, 29.5, 1.0, 1.0, 0.7)


def spell_landbridge(g):
    # a strip of land arching over the water between two shores
    outer = [(15 + 12.0 * math.cos(math.radians(a)),
              29 + 13.0 * math.sin(math.radians(a))) for a in range(180, 361, 6)]
    inner = [(15 + 7.5 * math.cos(math.radians(a)),
              29 + 8.5 * math.sin(math.radians(a))) for a in range(360, 179, -6)]
    g.ink.poly(outer + inner)
    g.ink.poly([(2.5, 28), (7.5, 28), (9.5, 33), (10.5, 38), (2.5, 38)])
    g.ink.poly([(27.5, 28), (22.5, 28), (20.5, 33), (19.5, 38), (27.5, 38)])
    for k, y in enumerate((31.5, 35.0, 38.5)):
        wave = [(10 + i * 0.5, y + 0.7 * math.sin(i * 0.5 * 1.8 + k))
                for i in range(21)]
        g.ink.line(wave, 1.0)
    # tufts of grass on top
    for x in (7.0, 15.0, 23.0):
        y = 29 - 13.0 * math.sqrt(max(0.0, 1 - ((x - 15) / 12.0) ** 2))
        g.ink.line([(x - 1, y + 0.4), (x - 0.8, y - 2.2)], 0.8)
        g.ink.line([(x + 0.6, y + 0.4), (x + 1.4, y - 1.9)], 0.8)


def spell_angle_of_death(g):
    # crossed bones behind a skull
    for (x0, y0, x1, y1) in [(5, 27, 25, 39), (25, 27, 5, 39)]:
        g.ink.line([(x0, y0), (x1, y1)], 2.0)
        for x, y in ((x0, y0), (x1, y1)):
            dx = 1 if x < 15 else -1
            g.ink.circle(x - dx * 0.5, y - 1.0, 1.4)
            g.ink.circle(x + dx * 0.8, y + 0.8, 1.4)
    g.hi.oval(15, 32, 6.5, 4.0)
    g.ink.circle(15, 20, 8.5)
    g.ink.rect(10, 22, 20, 33)
    g.ink.oval(15, 32.4, 5.0, 1.6)
    g.hi.oval(11.6, 20.8, 2.4, 2.7)
    g.hi.oval(18.4, 20.8, 2.4, 2.7)
    g.hi.poly([(15, 23.5), (16.6, 27.3), (13.4, 27.3)])
    g.hi.rect(11.5, 29.0, 18.5, 30.0)
    for x in (12.5, 15.0, 17.5):
        g.hi.rect(x - 0.4, 29.0, x + 0.5, 32.5)


def spell_earthquake(g):
    # the ground splits along a jagged crack; one side drops and tilts
    left = [(2.5, 26), (14.5, 26.5), (12.5, 29.5), (15.5, 32.5), (13, 35),
            (14.5, 38), (2.5, 38)]
    right = [(16.5, 30.5), (27.5, 28.5), (27.5, 40.5), (16.5, 40.5),
             (15, 37.5), (17.5, 35), (15, 32.5)]
    g.ink.poly(left)
    g.ink.poly(right)
    g.hi.line([(4, 29), (10, 29)], 0.8)
    g.hi.line([(19, 33.5), (25, 32.5)], 0.8)
    # a seismograph trace above: calm, then violent swings
    trace = [(3, 17), (8, 17), (9.5, 14), (11, 20), (12.5, 10), (14.5, 23),
             (16.5, 11.5), (18, 20.5), (19.5, 14.5), (21, 17), (27, 17)]
    g.ink.line(trace, 1.3)
    g.ink.poly([(9.5, 22.5), (11.5, 22), (12, 24), (10, 24.5)])
    g.ink.poly([(20, 23.5), (22, 23), (22, 25.5), (20, 25.5)])


def spell_flatten(g):
    peak = [(3.5, 32), (15, 11), (26.5, 32)]
    g.mid.dotted(peak, 2.4, 0.7, closed=False)
    g.ink.rect(13.5, 14, 16.5, 22)
    g.ink.poly([(9, 22), (21, 22), (15, 29)])
    g.ink.rect(2.5, 32, 27.5, 37)
    g.hi.line([(4.5, 34), (25.5, 34)], 0.6)
    # spreading arrows at the slab's sides
    g.ink.poly([(2, 29.5), (5.5, 27.5), (5.5, 31)])
    g.ink.poly([(28, 29.5), (24.5, 27.5), (24.5, 31)])


def spell_volcano(g):
    g.ink.poly([(2.5, 40), (11, 23), (19, 23), (27.5, 40)])
    g.hi.oval(15, 23.2, 3.8, 1.0)
    # lava running down the flanks
    g.acc.line([(13, 23.5), (11.5, 28), (12.5, 32)], 1.2)
    g.acc.line([(17, 23.5), (18.5, 29), (17.5, 35)], 1.2)
    # the eruption
    g.acc.poly([(11, 23), (9, 15), (12.5, 18), (13.5, 9), (16, 16),
                (19.5, 11), (18.5, 18), (21.5, 15.5), (19, 23)])
    g.acc2.poly([(12.8, 23), (12.5, 18.5), (14.5, 20), (15.5, 14.5),
                 (17, 20), (17.3, 23)])
    g.acc.circle(6.5, 13.0, 1.5)
    g.acc.circle(24.0, 10.5, 1.4)
    g.acc.circle(23.0, 18.5, 1.1)
    g.mid.circle(9.5, 10.0, 1.8)
    g.mid.circle(6.0, 9.0, 1.3)


def spell_convert(g):
    # a person, half dark and half faded, inside two turning arrows
    head = (15, 18.5, 2.6)
    body = [(11.5, 22), (18.5, 22), (20.5, 27.5), (19, 28), (18.5, 25.5),
            (18.5, 32), (11.5, 32), (11.5, 25.5), (11, 28), (9.5, 27.5)]
    g.ink.circle(*head)
    g.ink.poly(body)
    g.ink.rect(15, 14, 22, 34, fill=0)
    g.mid.circle(*head)
    g.mid.poly(body)
    g.mid.rect(8, 14, 15, 34, fill=0)
    g.ink.arc(15, 25, 11.5, 11.5, 200, 330, 1.8, caps=False)
    g.ink.arc(15, 25, 11.5, 11.5, 20, 150, 1.8, caps=False)
    # arrow heads at the ends of both arcs
    for a in (330, 150):
        ax = 15 + 11.5 * math.cos(math.radians(a))
        ay = 25 + 11.5 * math.sin(math.radians(a))
        tx, ty = -math.sin(math.radians(a)), math.cos(math.radians(a))
        nx, ny = math.cos(math.radians(a)), math.sin(math.radians(a))
        g.ink.poly([(ax + tx * 4.0, ay + ty * 4.0),
                    (ax + nx * 3.2, ay + ny * 3.2),
                    (ax - nx * 3.2, ay - ny * 3.2)])


def bezier(p0, p1, p2, n=16):
    """Points of a quadratic Bezier curve from p0 to p2."""
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return pts


def shield_pts(x0, x1, top, mid, bottom):
    cx = (x0 + x1) / 2.0
    right = bezier((x1, mid), (x1, bottom - (bottom - mid) * 0.25), (cx, bottom))
    left = bezier((cx, bottom), (x0, bottom - (bottom - mid) * 0.25), (x0, mid))
    return [(x0, top), (cx, top + 1.5), (x1, top)] + right + left


def spell_magical_shield(g):
    g.ink.poly(shield_pts(5.5, 24.5, 11.5, 24, 39))
    g.ink.poly(shield_pts(7.5, 22.5, 13.5, 24, 36), fill=0)
    g.ink.poly(shield_pts(9, 21, 15.5, 24, 33.5))
    g.hi.star(15, 24.5, 5.0, 1.4)
    g.ink.star(3.8, 35.0, 2.8, 0.7)
    g.ink.star(26.2, 35.5, 2.4, 0.6)
    g.ink.star(26.0, 9.0, 2.0, 0.5)


def spell_bloodlust(g):
    pts = [(15, 10.5)]
    for i in range(0, 27):
        a = math.radians(-35 + i * (250 / 26))
        pts.append((15 + 8.0 * math.cos(a), 29 + 8.0 * math.sin(a)))
    g.ink.poly(pts)
    inner = [(15, 13.5)] + [(15 + 6.6 * math.cos(math.radians(-38 + i * 10)),
                             29.3 + 6.6 * math.sin(math.radians(-38 + i * 10)))
                            for i in range(26)]
    g.acc.poly(inner)
    g.hi.oval(12.0, 28.5, 1.2, 2.6, 20)
    g.ink.oval(24.5, 14.5, 1.2, 1.8)
    g.ink.oval(5.5, 20.0, 1.0, 1.5)


def spell_teleport(g):
    g.ink.ring(15, 12.5, 9.5, 2.6, 1.5)
    g.ink.ring(15, 37.0, 9.5, 2.6, 1.5)
    g.ink.circle(15, 19.5, 2.4)
    g.ink.poly([(11.5, 22.5), (18.5, 22.5), (19.5, 31), (15.8, 31),
                (15, 27), (14.2, 31), (10.5, 31)])
    for x in (6.5, 23.5):
        g.mid.dotted([(x, 16), (x, 34)], 2.6, 0.6, closed=False)
    g.ink.poly([(25.5, 20), (28, 23.5), (23, 23.5)])
    g.ink.poly([(4.5, 30.5), (7, 27), (2, 27)])


def spell_armageddon(g):
    g.ink.circle(15, 29, 9.5)
    g.hi.line([(11, 21.5), (13.5, 26), (11, 29.5), (14, 34), (12, 37.5)], 0.9)
    g.hi.line([(13.5, 26), (19.5, 27.5), (22, 24)], 0.9)
    g.hi.line([(19.5, 27.5), (18.5, 33), (22.5, 35)], 0.9)
    g.acc.poly([(7, 22), (6.5, 14), (9.5, 17.5), (11, 10), (14, 17),
                (16, 8), (18.5, 16.5), (21, 11.5), (21.5, 17.5),
                (24, 14.5), (23.5, 22), (15, 19)])
    g.acc2.poly([(10, 20.5), (11.5, 15.5), (13.5, 19), (16, 13.5),
                 (18, 19), (20.5, 17), (20, 20.5), (15, 19.5)])


SPELLS = [
    # slug, number of blue dots, painter
    ("blast", 1, spell_blast),
    ("lightning", 2, spell_lightning),
    ("tornado", 2, spell_tornado),
    ("swarm", 1, spell_swarm),
    ("invisibility", 2, spell_invisibility),
    ("hypnotise", 2, spell_hypnotise),
    ("firestorm", 3, spell_firestorm),
    ("ghost_army", 1, spell_ghost_army),
    ("erode", 2, spell_erode),
    ("swamp", 2, spell_swamp),
    ("landbridge", 2, spell_landbridge),
    ("angle_of_death", 4, spell_angle_of_death),
    ("earthquake", 3, spell_earthquake),
    ("flatten", 3, spell_flatten),
    ("volcano", 4, spell_volcano),
    ("convert", 1, spell_convert),
    ("magical_shield", 1, spell_magical_shield),
]

GUESTS = [
    ("bloodlust", spell_bloodlust),
    ("teleport", spell_teleport),
    ("armageddon", spell_armageddon),
]


def make_spells():
    for i, (slug, dots, painter) in enumerate(SPELLS):
        g = Glyph(CARD_W, CARD_H)
        painter(g)
        arr = parchment(CARD_W, CARD_H, 100 + i)
        arr = blue_dots(arr, dots)
        save_gif(to_image(paint(arr, g)), "spell_%s.gif" % slug, colors=256)
    save_gif(to_image(parchment(CARD_W, CARD_H, 99)), "spell_blank.gif",
             colors=256)
    for i, (slug, painter) in enumerate(GUESTS):
        g = Glyph(CARD_W, CARD_H)
        painter(g)
        arr = red_diamonds(parchment(CARD_W, CARD_H, 130 + i))
        save_gif(to_image(paint(arr, g)), "guest_%s.gif" % slug, colors=256)


# ---------------------------------------------------------------------------
# Hut tiles, 44 x 49: parchment tile with a dark glyph of the building.
# The glyph area is roughly x 4..40, y 4..45.

HUT_W, HUT_H = 44, 49


def ground(g, y=43.0, x0=4.0, x1=40.0):
    g.ink.rect(x0, y, x1, y + 1.5)


def hut_hut(g):
    roof = [(3.5, 28)]
    for i in range(1, 16):
        t = i / 16.0
        roof.append((3.5 + 18.5 * t, 28 - 20 * math.sin(t * math.pi / 2) ** 0.8))
    roof.append((22, 6.5))
    for i in range(15, 0, -1):
        t = i / 16.0
        roof.append((40.5 - 18.5 * t, 28 - 20 * math.sin(t * math.pi / 2) ** 0.8))
    roof.append((40.5, 28))
    g.mid.rect(8, 26, 36, 43)
    g.ink.poly(roof)
    for x0, x1 in [(9, 14), (15.5, 18.5), (22, 22), (28.5, 25.5), (35, 30)]:
        g.hi.line([(x0, 27), (x1 + (x0 - x1) * 0.25, 15)], 0.8)
    g.ink.poly([(17.5, 43), (17.5, 35), (19, 32.2), (22, 31), (25, 32.2),
                (26.5, 35), (26.5, 43)])
    g.ink.rect(8, 26, 9.5, 43)
    g.ink.rect(34.5, 26, 36, 43)
    ground(g)


def hut_guard_tower(g):
    g.ink.poly([(14.5, 15), (29.5, 15), (31.5, 43), (12.5, 43)])
    g.ink.rect(11, 10, 33, 16)
    for x in (11, 17, 23, 29):
        g.ink.rect(x, 5.5, x + 4, 10.5)
    g.hi.rect(11.5, 14, 32.5, 15)
    g.hi.rect(21, 19, 23, 26)
    g.hi.poly([(18.5, 43), (18.5, 36), (22, 32.5), (25.5, 36), (25.5, 43)])
    for y, xs in [(29, (14.5, 29.5)), (22, (14.8, 19)), (22, (25, 29.2))]:
        g.hi.line([(xs[0], y), (xs[1], y)], 0.6, caps=False)
    g.ink.line([(22, 5.5), (22, 1.5)], 1.0)
    g.acc.poly([(22.5, 1.2), (28, 2.6), (22.5, 4.2)])
    ground(g)


def hut_temple(g):
    g.ink.poly([(4, 16.5), (22, 5), (40, 16.5)])
    g.hi.poly([(10, 15), (22, 8), (34, 15)])
    g.ink.circle(22, 12.2, 2.0)
    g.ink.rect(5, 16.5, 39, 20)
    for x in (8, 15, 26, 33):
        g.ink.rect(x, 20, x + 3, 36)
        g.ink.rect(x - 1, 20, x + 4, 21.5)
        g.ink.rect(x - 1, 34.5, x + 4, 36)
    g.ink.rect(20.5, 20, 23.5, 36)
    g.ink.rect(6, 36, 38, 39)
    g.ink.rect(4, 39, 40, 42.5)
    g.hi.rect(6, 38.8, 38, 39.4)
    ground(g, 42.5)


def hut_spy_training_hut(g):
    # hat, mask and upturned collar of a spy
    g.ink.oval(22, 19.5, 17, 3.2)
    g.ink.poly([(12.5, 19), (13.5, 8), (19, 6), (22, 8.2), (25, 6),
                (30.5, 8), (31.5, 19)])
    g.hi.rect(13, 15.5, 31, 17)
    g.mid.oval(22, 29, 9.5, 9.5)
    g.ink.poly([(10.5, 24.5), (33.5, 24.5), (32.5, 30), (25, 30.5), (22, 28.5),
                (19, 30.5), (11.5, 30)])
    g.hi.oval(17.5, 27.2, 2.6, 1.5)
    g.hi.oval(26.5, 27.2, 2.6, 1.5)
    g.ink.circle(17.5, 27.3, 0.9)
    g.ink.circle(26.5, 27.3, 0.9)
    g.ink.poly([(4, 44), (9, 32), (15, 35), (22, 44)])
    g.ink.poly([(40, 44), (35, 32), (29, 35), (22, 44)])
    g.ink.rect(4, 42.5, 40, 44.5)


def sword(pen, x0, y0, x1, y1, width=3.0):
    """A sword with its point at (x0, y0) and its pommel at (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    h = width / 2.0
    gx, gy = x1 - ux * 7, y1 - uy * 7          # cross-guard
    sx, sy = x0 + ux * 4, y0 + uy * 4          # where the point starts
    pen.poly([(x0, y0), (sx + px * h, sy + py * h), (gx + px * h, gy + py * h),
              (gx - px * h, gy - py * h), (sx - px * h, sy - py * h)])
    pen.line([(gx + px * 4.5, gy + py * 4.5), (gx - px * 4.5, gy - py * 4.5)],
             2.0)
    pen.line([(gx, gy), (x1, y1)], 1.8)
    pen.circle(x1, y1, 1.7)


def hut_warrior_hut(g):
    sword(g.ink, 37.5, 4.5, 9.5, 41.5, width=3.2)
    sword(g.ink, 6.5, 4.5, 34.5, 41.5, width=3.2)
    g.ink.circle(22, 23.5, 10.2, fill=0)
    g.ink.circle(22, 23.5, 9.0)
    g.hi.ring(22, 23.5, 7.3, 7.3, 0.8)
    g.hi.circle(22, 23.5, 2.0)
    for a in range(0, 360, 60):
        g.hi.circle(22 + 4.6 * math.cos(math.radians(a + 30)),
                    23.5 + 4.6 * math.sin(math.radians(a + 30)), 0.7)


def hut_firewarrior_hut(g):
    outer = [(22, 3.5), (25.5, 11), (31, 7.5), (31.5, 16), (36, 19),
             (37, 29), (33.5, 38), (27, 43), (17, 43), (10.5, 38), (7, 29),
             (8, 20), (12, 14), (13, 21), (17, 14), (18, 8)]
    g.ink.poly(outer)
    mid = [(22, 10.5), (25, 18), (29, 15), (29.5, 22), (32.5, 27),
           (31, 35), (26.5, 40), (17.5, 40), (12.5, 35), (11, 28),
           (13, 22.5), (15.5, 27), (18, 19)]
    g.acc.poly(mid)
    core = [(22, 21), (24.5, 27), (27, 25.5), (28, 31), (26, 37),
            (18, 37), (16, 32), (17.5, 28.5), (19.5, 30)]
    g.acc2.poly(core)
    ground(g, 43.5)


def hut_boat_hut(g):
    g.ink.poly([(4, 32), (40, 32), (34, 40), (10, 40)])
    g.hi.line([(8, 34.5), (36, 34.5)], 0.7)
    g.ink.rect(20.8, 4, 23.2, 32)
    g.ink.poly([(24.5, 6), (24.5, 30), (38, 30)])
    g.mid.poly([(19.5, 9), (19.5, 30), (8, 30)])
    g.acc.poly([(23.2, 4), (30, 6), (23.2, 8)])
    for k, y in enumerate((42.5, 46.0)):
        wave = [(4 + i * 0.5, y + 0.9 * math.sin(i * 0.5 * 1.0 + k * 1.7))
                for i in range(73)]
        g.ink.line(wave, 1.3)


def hut_balloon_hut(g):
    env = []
    for i in range(41):
        a = math.radians(180 + 180 * i / 40)
        env.append((22 + 13.5 * math.cos(a), 17 + 13 * math.sin(a)))
    env += [(35.5, 17), (34, 23), (27.5, 31), (16.5, 31), (10, 23), (8.5, 17)]
    g.ink.poly(env)
    for rx in (4.5, 9.5):
        pts = []
        for i in range(21):
            t = -math.pi / 2 + math.pi * i / 20
            y = 17 + 13.5 * math.sin(t) * (1 if t < 0 else 1.0)
            w = rx * math.cos(t) if t < 0 else rx * math.cos(t) * 0.8
            pts.append((22 + w, y if t < 0 else 17 + 13.5 * math.sin(t)))
        g.hi.line([p for p in pts if p[1] < 30], 0.8, caps=False)
        g.hi.line([(44 - x, y) for x, y in pts if y < 30], 0.8, caps=False)
    g.hi.line([(22, 4.5), (22, 30)], 0.8, caps=False)
    g.ink.line([(17, 30), (18.5, 37)], 0.9)
    g.ink.line([(27, 30), (25.5, 37)], 0.9)
    g.ink.rect(17, 36.5, 27, 43.5)
    g.hi.line([(18, 39.5), (26, 39.5)], 0.6, caps=False)
    g.hi.line([(20.5, 37.5), (20.5, 42.5)], 0.6, caps=False)
    g.hi.line([(23.5, 37.5), (23.5, 42.5)], 0.6, caps=False)


HUTS = [
    ("hut", hut_hut),
    ("guard_tower", hut_guard_tower),
    ("temple", hut_temple),
    ("spy_training_hut", hut_spy_training_hut),
    ("warrior_hut", hut_warrior_hut),
    ("firewarrior_hut", hut_firewarrior_hut),
    ("boat_hut", hut_boat_hut),
    ("balloon_hut", hut_balloon_hut),
]

HUT_TONE = (226, 204, 150)


def make_huts():
    for i, (slug, painter) in enumerate(HUTS):
        g = Glyph(HUT_W, HUT_H)
        painter(g)
        arr = parchment(HUT_W, HUT_H, 200 + i, HUT_TONE)
        save_gif(to_image(paint(arr, g)), "hut_%s.gif" % slug, colors=256)
    save_gif(to_image(parchment(HUT_W, HUT_H, 199, HUT_TONE)), "hut_blank.gif",
             colors=256)


# ---------------------------------------------------------------------------
# Program icon: a globe with oceans and continents, lit from the
# upper left, drawn anew at every size so that small sizes stay crisp.

def sphere_field(p, seed, freqs):
    """Smooth pseudo-random field on the unit sphere: a sum of plane waves
    with fixed directions, so it is the same at every picture size."""
    r = rng(seed)
    k = r.standard_normal((len(freqs), 3))
    k /= np.linalg.norm(k, axis=1, keepdims=True)
    phase = r.uniform(0, 2 * np.pi, len(freqs))
    f = np.zeros(p.shape[:-1])
    for i, fr in enumerate(freqs):
        f += np.cos(fr * (p @ k[i]) + phase[i]) / fr
    return f


GLOBE_FREQS = [3.0, 3.5, 4.1, 4.8, 5.6, 6.5, 7.6, 9.0, 11.0, 13.5, 17.0, 22.0]


def globe_land(p):
    """Above 0 is land."""
    return sphere_field(p, 7, GLOBE_FREQS) - 0.12


def globe(size):
    ss = 8 if size <= 64 else 4
    n = size * ss
    c = (n - 1) / 2.0
    radius = size * (0.47 if size >= 32 else 0.5) * ss
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float64)
    u = (xx - c) / radius
    v = (c - yy) / radius
    rr = u * u + v * v
    inside = rr <= 1.0
    z = np.sqrt(np.clip(1.0 - rr, 0.0, 1.0))
    # tilt the axis and turn the globe so that land faces the viewer
    tilt, turn = math.radians(20), math.radians(120)
    x1 = u
    y1 = v * math.cos(tilt) - z * math.sin(tilt)
    z1 = v * math.sin(tilt) + z * math.cos(tilt)
    x2 = x1 * math.cos(turn) + z1 * math.sin(turn)
    z2 = -x1 * math.sin(turn) + z1 * math.cos(turn)
    p = np.stack([x2, y1, z2], axis=-1)
    land = globe_land(p)
    ocean_deep = np.array([18, 58, 150.0])
    ocean_shallow = np.array([48, 128, 214.0])
    green = np.array([64, 150, 58.0])
    dry = np.array([170, 150, 84.0])
    t_sea = smoothstep(-0.6, 0.0, land)[..., None]
    col = lerp(ocean_deep, ocean_shallow, t_sea)
    is_land = (land > 0.0)[..., None]
    t_dry = smoothstep(0.05, 0.25, sphere_field(p, 8, GLOBE_FREQS[:6]))[..., None]
    t_dry = t_dry * smoothstep(0.0, 0.15, land)[..., None]
    col = np.where(is_land, lerp(green, dry, t_dry), col)
    # lighting
    light = np.array([-0.55, 0.6, 0.58])
    light /= np.linalg.norm(light)
    ndotl = np.clip(u * light[0] + v * light[1] + z * light[2], 0.0, 1.0)
    shade = 0.38 + 0.75 * ndotl
    col = col * shade[..., None]
    half = light + np.array([0, 0, 1.0])
    half /= np.linalg.norm(half)
    specular = np.clip(u * half[0] + v * half[1] + z * half[2], 0, 1) ** 40
    col += (specular * 120.0 * (~is_land[..., 0]))[..., None]
    # a thin bright atmosphere at the limb, then a dark outline
    limb = smoothstep(0.80, 1.0, np.sqrt(rr))[..., None]
    col = lerp(col, np.array([120, 190, 255.0]), limb * 0.45)
    outline_px = max(1.0, size / 48.0) * ss
    edge = np.sqrt(rr) * radius > radius - outline_px
    col = np.where(edge[..., None], np.array([10, 26, 70.0]), col)
    rgba = np.zeros((n, n, 4))
    rgba[..., :3] = col * inside[..., None]
    rgba[..., 3] = inside * 255.0
    img = Image.fromarray(np.clip(rgba, 0, 255).astype(np.uint8), "RGBA")
    small = img.resize((size, size), Image.Resampling.BOX)
    # box filtering multiplied the colour by coverage; undo that
    arr = np.asarray(small).astype(np.float64)
    a = arr[..., 3:4] / 255.0
    arr[..., :3] = np.where(a > 0, arr[..., :3] / np.maximum(a, 1e-6), 0)
    return Image.fromarray(np.clip(np.rint(arr), 0, 255).astype(np.uint8),
                           "RGBA")


def ico_bmp_entry(img):
    """One icon image in the classic form: a 32-bit BGRA bitmap (bottom-up,
    with doubled height) followed by a 1-bit AND mask."""
    w, h = img.size
    arr = np.asarray(img.convert("RGBA"))
    bgra = arr[::-1, :, [2, 1, 0, 3]].tobytes()
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0,
                         len(bgra), 0, 0, 0, 0)
    row_bytes = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(w):
            if arr[y, x, 3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bgra + bytes(mask)


def write_ico(images, name):
    """Write an ICO file; the first image is the one that readers pick by
    default.  256-pixel images are stored as PNG, the others as bitmaps."""
    blobs = []
    for img in images:
        if img.size[0] >= 256:
            buf = io.BytesIO()
            img.save(buf, format="PNG", optimize=True)
            blobs.append(buf.getvalue())
        else:
            blobs.append(ico_bmp_entry(img))
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for img, blob in zip(images, blobs):
        w, h = img.size
        data += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32,
                            len(blob), offset)
        offset += len(blob)
    with open(out_path(name), "wb") as f:
        f.write(data + b"".join(blobs))


def limit_colours(img, colours=256):
    """Reduce an RGBA picture to at most `colours` colours, keeping alpha."""
    q = img.quantize(colors=colours, method=Image.Quantize.FASTOCTREE,
                     dither=Image.Dither.NONE)
    return q.convert("RGBA")


def make_globe():
    sizes = [16, 32, 48, 64, 128, 256]
    pics = {s: globe(s) for s in sizes}
    for s in sizes:
        save_png(pics[s], os.path.join("icons", str(s),
                                       "org.glimmerdeck.Glimmerdeck.png"))
    write_ico([limit_colours(pics[s]) for s in (32, 16, 48)] + [pics[256]],
              "globe.ico")


# ---------------------------------------------------------------------------
# Title banner, 350 x 128: "TECTORA" in gold on black.  The two figures stand
# on the upper part of the banner in the window, so the lettering fills the
# lower part, under the rim of a dark world that the figures stand on.

BANNER_W, BANNER_H = 350, 128


def gold_text(text, size, ss, width, height, top, tracking):
    """Coverage mask (float, supersampled) of centred, tracked lettering."""
    font = ImageFont.truetype(FONT, size * ss)
    widths = [font.getlength(ch) for ch in text]
    total = sum(widths) + tracking * ss * (len(text) - 1)
    mask = Image.new("L", (width * ss, height * ss), 0)
    d = ImageDraw.Draw(mask)
    x = (width * ss - total) / 2.0
    for ch, w in zip(text, widths):
        d.text((x, top * ss), ch, font=font, fill=255)
        x += w + tracking * ss
    return mask


def make_banner():
    ss = 4
    w, h = BANNER_W, BANNER_H
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    # night sky: black with a faint violet glow and a few stars
    sky = np.zeros((h, w, 3))
    glow = np.exp(-(((xx - 175) / 170) ** 2 + ((yy - 70) / 55) ** 2))
    sky += glow[..., None] * np.array([16, 10, 30.0])
    r = rng(11)
    for _ in range(70):
        x, y = r.integers(2, w - 2), r.integers(2, 70)
        b = r.uniform(50, 190)
        sky[y, x] += b
        if b > 160:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                sky[y + dy, x + dx] += b * 0.3
    # the rim of a dark world, lit in gold from behind
    cy, rad = 72 + 620, 620.0
    dist = np.sqrt((xx - 175) ** 2 + (yy - cy) ** 2)
    world = dist <= rad
    rim = np.exp(-((dist - rad) / 1.2) ** 2)
    halo = np.exp(-np.clip(dist - rad, 0, None) / 5.0) * (~world)
    fade = np.exp(-((xx - 175) / 150) ** 2)
    img = np.where(world[..., None], np.array([6, 5, 8.0]), sky)
    img += (rim * (0.35 + 0.65 * fade))[..., None] * np.array([255, 196, 90.0])
    img += (halo * 0.5 * fade)[..., None] * np.array([120, 70, 20.0])

    mask_im = gold_text("TECTORA", 56, ss, w, h, top=70, tracking=8)
    blur = np.asarray(mask_im.filter(ImageFilter.GaussianBlur(2.2 * ss)),
                      dtype=np.float64) / 255.0
    gy, gx = np.gradient(blur)
    shade = np.clip(-(gx * -0.6 + gy * -0.8) * 9.0 * ss, -1, 1)
    hgt = np.arange(h * ss, dtype=np.float64)[:, None] / ss
    t = np.clip((hgt - 84) / 38.0, 0, 1)
    top_c = np.array([255, 240, 160.0])
    mid_c = np.array([236, 178, 52.0])
    low_c = np.array([150, 84, 20.0])
    grad = np.where(t[..., None] < 0.5, lerp(top_c, mid_c, (t * 2)[..., None]),
                    lerp(mid_c, low_c, ((t - 0.5) * 2)[..., None]))
    grad = np.broadcast_to(grad, (h * ss, w * ss, 3))
    gold = grad * (1.0 + 0.45 * shade[..., None])
    gold_im = Image.fromarray(np.clip(gold, 0, 255).astype(np.uint8), "RGB")
    gold_small = np.asarray(gold_im.resize((w, h), Image.Resampling.BOX),
                            dtype=np.float64)
    cov = np.asarray(mask_im.resize((w, h), Image.Resampling.BOX),
                     dtype=np.float64) / 255.0
    outline = np.asarray(mask_im.filter(ImageFilter.MaxFilter(5))
                         .resize((w, h), Image.Resampling.BOX),
                         dtype=np.float64) / 255.0
    glow_t = np.asarray(mask_im.resize((w, h), Image.Resampling.BOX)
                        .filter(ImageFilter.GaussianBlur(4)),
                        dtype=np.float64) / 255.0
    img += glow_t[..., None] * np.array([110, 60, 10.0])
    img = lerp(img, np.array([40, 20, 4.0]), outline[..., None])
    # box-filtered gold carries the coverage already; divide it out
    gold_c = gold_small / np.maximum(cov[..., None], 1e-3)
    img = lerp(img, gold_c, cov[..., None])
    # a thin gold rule under the lettering, with a diamond in the middle
    rule = Pen(w, h)
    rule.rect(40, 124, 310, 125)
    rule.poly([(175, 121.5), (179, 124.5), (175, 127.5), (171, 124.5)])
    img = blend(img, rule.coverage(), np.array([200, 150, 50.0]))
    save_bmp24(to_image(img), "banner.bmp")


# ---------------------------------------------------------------------------
# Standing figures with a transparent background.  They are drawn at 8x as
# flat coloured shapes, reduced, then given a hard-edged alpha for GIF.

def figure_canvas(w, h):
    im = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def finish_figure(im, w, h, outline=(24, 14, 8)):
    small = im.resize((w, h), Image.Resampling.BOX)
    arr = np.asarray(small).astype(np.float64)
    a = arr[..., 3:4] / 255.0
    rgb = np.where(a > 0, arr[..., :3] / np.maximum(a, 1e-6), 0)
    solid = arr[..., 3] >= 110
    # one-pixel dark outline around the figure for separation
    grown = solid.copy()
    grown[1:, :] |= solid[:-1, :]
    grown[:-1, :] |= solid[1:, :]
    grown[:, 1:] |= solid[:, :-1]
    grown[:, :-1] |= solid[:, 1:]
    ring = grown & ~solid
    out = np.zeros((h, w, 4))
    out[..., :3] = np.where(solid[..., None], rgb, 0)
    out[ring, :3] = outline
    out[..., 3] = np.where(grown, 255, 0)
    return Image.fromarray(np.clip(np.rint(out), 0, 255).astype(np.uint8),
                           "RGBA")


class Shapes:
    """Flat-colour drawing in output-pixel coordinates on an 8x canvas."""

    def __init__(self, draw):
        self.d = draw

    def poly(self, pts, col):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=col)

    def ellipse(self, cx, cy, rx, ry, col):
        self.d.ellipse([(cx - rx) * SS, (cy - ry) * SS,
                        (cx + rx) * SS - 1, (cy + ry) * SS - 1], fill=col)

    def line(self, pts, width, col):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=col,
                    width=int(round(width * SS)), joint="curve")
        for x, y in pts:
            self.ellipse(x, y, width / 2, width / 2, col)

    def rect(self, x0, y0, x1, y1, col):
        self.d.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1],
                         fill=col)


SKIN = (196, 132, 84)
SKIN_D = (150, 94, 58)


def make_small_figure():
    """A shaman in a blue robe with a feathered head-dress and a staff."""
    w, h = 28, 42
    im, d = figure_canvas(w, h)
    s = Shapes(d)
    # staff with a glowing orb
    s.line([(22.5, 6), (22.5, 41)], 1.6, (120, 78, 36))
    s.ellipse(22.5, 4.6, 2.6, 2.6, (250, 206, 80))
    s.ellipse(22.0, 4.0, 1.0, 1.0, (255, 250, 210))
    # feathers
    s.poly([(9.5, 6), (8, 0.5), (11.5, 4.5)], (230, 230, 220))
    s.poly([(12, 5), (12.5, 0), (14.5, 4.8)], (210, 50, 40))
    s.poly([(14.5, 5.5), (17.5, 1), (16.5, 6)], (230, 230, 220))
    # robe
    s.poly([(8, 14), (18, 14), (21, 38), (5, 38)], (40, 80, 170))
    s.poly([(11.5, 14), (14.5, 14), (15.5, 38), (10.5, 38)], (70, 120, 210))
    s.rect(7, 24, 19.5, 26, (230, 180, 60))
    # arms: the right hand holds the staff
    s.line([(17.5, 16), (20, 21), (22, 21.5)], 2.4, (40, 80, 170))
    s.ellipse(22.3, 21.5, 1.5, 1.5, SKIN)
    s.line([(8.5, 16), (6.5, 23), (7.5, 28)], 2.4, (40, 80, 170))
    s.ellipse(7.6, 28.5, 1.4, 1.4, SKIN)
    # head
    s.rect(11.5, 11, 14.5, 14.5, SKIN_D)
    s.ellipse(13, 8.5, 3.6, 3.9, SKIN)
    s.poly([(9.2, 7.5), (16.8, 7.5), (16.2, 5.3), (9.8, 5.3)], (60, 36, 24))
    s.rect(10.5, 5.5, 15.5, 6.8, (210, 50, 40))
    s.rect(11.2, 8.8, 12.2, 9.8, (30, 20, 12))
    s.rect(13.8, 8.8, 14.8, 9.8, (30, 20, 12))
    # feet
    s.ellipse(9.5, 39.5, 2.5, 1.5, (90, 56, 30))
    s.ellipse(16.5, 39.5, 2.5, 1.5, (90, 56, 30))
    save_gif(finish_figure(im, w, h), "figure_small.gif", colors=32)


def make_large_figure():
    """A warrior with a round shield and a spear."""
    w, h = 44, 52
    im, d = figure_canvas(w, h)
    s = Shapes(d)
    # spear behind the right arm
    s.line([(33.5, 9), (33.5, 51)], 1.6, (130, 86, 40))
    s.poly([(33.5, 1), (36, 8), (33.5, 10), (31, 8)], (220, 224, 230))
    # legs
    s.poly([(17, 34), (21.5, 34), (21, 47), (17.5, 47)], SKIN)
    s.poly([(22.5, 34), (27, 34), (26.5, 47), (23, 47)], SKIN)
    s.rect(17, 44, 21.5, 47.5, (110, 66, 32))
    s.rect(22.5, 44, 27, 47.5, (110, 66, 32))
    s.ellipse(19, 49, 3.5, 1.8, (90, 50, 24))
    s.ellipse(25.5, 49, 3.5, 1.8, (90, 50, 24))
    # tunic and belt
    s.poly([(15, 16), (29, 16), (30.5, 36), (13.5, 36)], (176, 36, 28))
    s.poly([(13.5, 33), (30.5, 33), (31.5, 38), (12.5, 38)], (140, 26, 20))
    s.rect(14, 26, 30, 28.5, (236, 186, 60))
    # right arm to the spear
    s.line([(28.5, 18), (32, 24), (33.5, 28)], 3.2, SKIN)
    s.ellipse(33.6, 28.5, 2.0, 2.0, SKIN_D)
    s.rect(30, 21, 33.5, 23, (236, 186, 60))
    # head, hair band and face
    s.rect(20, 12, 24, 16.5, SKIN_D)
    s.ellipse(22, 9.5, 4.6, 5.0, SKIN)
    s.poly([(17.2, 8.5), (26.8, 8.5), (26.4, 5.5), (22, 4), (17.6, 5.5)],
           (50, 30, 20))
    s.rect(17.3, 7, 26.7, 8.6, (236, 186, 60))
    s.poly([(26, 7), (30, 3), (27.5, 8)], (236, 236, 226))
    s.rect(19.6, 9.8, 20.8, 11, (30, 20, 12))
    s.rect(23.2, 9.8, 24.4, 11, (30, 20, 12))
    s.rect(21, 13, 23, 13.8, (120, 60, 40))
    # shield on the left arm, in front of the body
    s.ellipse(13.5, 28, 9.0, 9.5, (70, 44, 24))
    s.ellipse(13.5, 28, 7.6, 8.1, (210, 160, 60))
    s.ellipse(13.5, 28, 5.0, 5.3, (176, 36, 28))
    s.ellipse(13.5, 28, 2.0, 2.0, (250, 226, 140))
    save_gif(finish_figure(im, w, h), "figure_large.gif", colors=32)


# ---------------------------------------------------------------------------
# Tribe colour bars: a flat bar with a light top edge and a dark bottom edge.

TRIBES = [("blue", (23, 12), (40, 84, 220)),
          ("red", (24, 12), (214, 38, 30)),
          ("yellow", (24, 13), (240, 204, 30)),
          ("green", (23, 12), (40, 170, 50))]


def make_tribe_bars():
    for name, (w, h), colour in TRIBES:
        c = np.array(colour, float)
        arr = np.ones((h, w, 3)) * c
        shade = 1.0 + 0.25 * (1 - np.arange(h) / (h - 1) * 2)
        arr *= shade[:, None, None]
        arr[0, :] = lerp(c, np.array([255, 255, 255.0]), 0.55)
        arr[-1, :] = c * 0.55
        arr[:, 0] = np.minimum(arr[:, 0], c * 0.8)
        arr[:, -1] = c * 0.6
        save_bmp24(to_image(arr), "tribe_%s.bmp" % name)


# ---------------------------------------------------------------------------
# Landscape previews, 540 x 480 (two of them 541 x 480): one island in its
# own colour scheme, either straight from above or at an angle from the
# south.  The island is a noise height map pushed up in the middle; colour
# comes from the scheme's height ramp and a hill shading.

def hexc(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], float)


# name, deep water, shallow water, shore, lowland, upland, high, peak, sky
# (the sky colours are the top and horizon of the angled views)
SCHEMES = [
    ("temperate", "0d3b73", "2f7fc0", "e2d39a", "4f9a3c", "3c7a2c",
     "7d6a50", "f2f2f2", ("5d8fd6", "cfe3f7")),
    ("desert", "14507a", "3aa0b8", "f4e2aa", "e0be74", "c99650",
     "a66a38", "f0d8a8", ("6fa4dc", "f5e6c8")),
    ("snow", "1c3552", "4d7ea6", "d8dde0", "e9eef2", "cfd9e2",
     "9aa8b6", "ffffff", ("8aa3bf", "e4ecf4")),
    ("volcanic", "140c10", "3a2a30", "4a4038", "3b3432", "2b2626",
     "8a2a10", "ff8a20", ("2a1010", "8a3a20")),
    ("alien purple", "1a0b3a", "4b2a8c", "c8a6e8", "8c4cc0", "6a2c9c",
     "c05ac8", "ffd0ff", ("2a0c44", "b070c8")),
    ("autumn", "1e3a5a", "4a7a96", "d8c08a", "c8782c", "a4501e",
     "7a3a20", "e8d8c0", ("7a9cc0", "f0d6b0")),
    ("swamp", "1e2a1c", "44563a", "6a6a40", "4a5e2c", "3a4a24",
     "5a5030", "8a8a60", ("5a6a58", "b8c0a0")),
    ("tropical", "0a4a8a", "20c0d0", "fff0c0", "38c048", "1f9a3a",
     "5a7a30", "c8e8a0", ("3aa0f0", "c8f0ff")),
    ("tundra", "28404e", "5a7e8a", "a8a890", "8a9a78", "76866a",
     "9a9486", "eef0f0", ("8898a8", "d8e0e4")),
    ("red planet", "2a0a06", "6a2a1a", "d88a5a", "b8502a", "963a1c",
     "6c2a16", "e8b090", ("b86a48", "f0c8a0")),
    ("coral sea", "04306a", "10a8c8", "ffd8c8", "f08a7a", "e06a6a",
     "b04a5a", "fff0f0", ("4ab0e8", "ffe0e0")),
    ("glacier", "0c2a4a", "6ac0e8", "e0f4ff", "a8d8f0", "80b8e0",
     "5a90c0", "ffffff", ("5a8ac8", "e8f6ff")),
    ("toxic", "0e1a08", "4a7a10", "b8d040", "7ac020", "58a010",
     "3a6a10", "e8ff80", ("3a4a10", "c8e060")),
    ("savanna", "1a4a6a", "4a90a8", "e8d090", "c8b450", "a89a40",
     "8a6a3a", "d8c8a0", ("78a8d8", "f8e8b8")),
    ("ash", "1a1a1e", "4a4a52", "8a8a8a", "6a6a6a", "555555",
     "3c3c3c", "d0d0d0", ("404044", "a0a0a4")),
    ("blossom", "283a7a", "6a8ad0", "f8e8e0", "e8a0c0", "d078a8",
     "a86a90", "fff4fa", ("9ab0e8", "ffe8f4")),
    ("midnight", "02040e", "0e1a3a", "3a4a6a", "1e2e52", "16223e",
     "2e3a5e", "9ab0e0", ("02030a", "1a2448")),
    ("sunset", "2a1a4a", "8a4a7a", "f8c080", "e8903a", "c86a2a",
     "8a3a2a", "ffe0a0", ("5a2a6a", "ffa050")),
    ("jade", "063a3a", "1a8a7a", "c8e8c0", "3aa880", "24886a",
     "1a5a4a", "e0fff0", ("4a9a90", "d0f0e0")),
    ("rust", "1a1410", "4a3a2a", "b08a5a", "9a5a2a", "7a4220",
     "5a2e18", "d8a878", ("6a4a30", "d0a070")),
    ("lava", "200400", "6a1000", "3a2a20", "2a1e18", "1e1612",
     "ff4a00", "ffd040", ("100000", "a02000")),
    ("crystal", "0a1a4a", "30c8f0", "e0ffff", "80e8f0", "40c0e0",
     "8080ff", "ffffff", ("2040a0", "c0f0ff")),
    ("marsh", "22301e", "4a6040", "8a8a58", "6a7a3a", "5a6a30",
     "4a5228", "a8a878", ("708068", "c8d0b0")),
    ("sepia", "2a2014", "6a5a40", "d8c8a0", "b89a6a", "9a7a50",
     "6a5238", "f0e4c8", ("8a7658", "e8dcc0")),
    ("lilac", "2a2a5a", "7a7ac0", "ece0f8", "b8a0e0", "9a80c8",
     "7a60a8", "faf4ff", ("8a88d0", "f0e8ff")),
    ("teal", "002a30", "008a8a", "d0f0e0", "20a090", "108070",
     "0a5a50", "c0f0e8", ("1a6a70", "b0e8e0")),
    ("cobalt", "020208", "141430", "e8c060", "2848b0", "1c3490",
     "142470", "a0c0ff", ("04040c", "303868")),
    ("mint", "2a160c", "6a4028", "f0f8e8", "b8f0d0", "90d8b0",
     "60b090", "ffffff", ("5a3a2a", "d8f0e0")),
    ("ochre", "20304a", "5a7a8a", "e8c880", "d0a040", "b88430",
     "8a5a20", "f0d090", ("8aa0b8", "f8e0a8")),
    ("blood moon", "1a0006", "5a0a1a", "8a3a3a", "6a1a22", "50141a",
     "3a0a10", "e06060", ("140006", "801828")),
    ("amber", "2a1800", "8a5a00", "ffd880", "f0a820", "d08810",
     "a06008", "fff0c0", ("a06010", "ffd890")),
    ("obsidian", "000000", "101018", "2a2a34", "1a1a22", "121218",
     "4a4a6a", "a0a0ff", ("000000", "20203a")),
    ("peach", "3a4a7a", "8aa8d8", "fff0e0", "f8c0a0", "e8a080",
     "c08070", "fff8f0", ("a8c0f0", "fff0e8")),
    ("spring", "1a5a8a", "5ac0e0", "f0f0b0", "90e060", "60c040",
     "40a040", "f0fff0", ("60b8ff", "e8fff0")),
    ("deep ocean", "000a2a", "0a3a7a", "c8c0a0", "3a7a5a", "2a6048",
     "4a5a5a", "d8e8f0", ("0a2a5a", "7ab0d8")),
    ("neon", "0a0020", "ff20a0", "ffff40", "20ff80", "00c8ff",
     "a040ff", "ffffff", ("100030", "ff40c0")),
]

LAND_W, LAND_H = 540, 480


def island_height(w, h, seed):
    """Height map: below 0 is water.  One island, its outline warped by
    noise so that every seed gives a different coast."""
    r = rng(seed)
    size = 512
    hills = fractal_noise(size, size, seed * 3 + 1, beta=3.6)
    rough = fractal_noise(size, size, seed * 3 + 2, beta=2.4)
    warp = fractal_noise(size, size, seed * 3 + 3, beta=3.8)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    cx = w * r.uniform(0.45, 0.55)
    cy = h * r.uniform(0.45, 0.55)
    ang = r.uniform(0, math.pi)
    sx, sy = r.uniform(0.30, 0.40) * w, r.uniform(0.26, 0.36) * h
    dx, dy = xx - cx, yy - cy
    u = (dx * math.cos(ang) + dy * math.sin(ang)) / sx
    v = (-dx * math.sin(ang) + dy * math.cos(ang)) / sy
    d = np.sqrt(u * u + v * v)
    iy, ix = yy.astype(int) % size, xx.astype(int) % size
    d = d + (warp[iy, ix] - 0.5) * 0.9
    base = 1.0 - d
    hgt = base * 0.75 + (hills[iy, ix] - 0.5) * 0.8 + (rough[iy, ix] - 0.5) * 0.06
    return hgt - 0.05


def ramp(hgt, sc):
    """Colour of each height, blending between the scheme's stops."""
    stops = [(-0.60, sc["deep"]), (-0.02, sc["shallow"]), (0.0, sc["shore"]),
             (0.05, sc["shore"]), (0.10, sc["low"]), (0.30, sc["mid"]),
             (0.48, sc["high"]), (0.68, sc["peak"])]
    out = np.zeros(hgt.shape + (3,))
    out[:] = stops[0][1]
    for (h0, c0), (h1, c1) in zip(stops, stops[1:]):
        t = np.clip((hgt - h0) / (h1 - h0), 0, 1)[..., None]
        sel = (hgt >= h0)[..., None]
        out = np.where(sel, lerp(c0, c1, t), out)
    return out


def hill_shade(hgt, strength):
    land = np.maximum(hgt, 0.0)
    gy, gx = np.gradient(land)
    nx, ny = -gx * strength, -gy * strength
    nz = np.ones_like(land)
    norm = np.sqrt(nx * nx + ny * ny + nz * nz)
    light = np.array([-0.6, -0.6, 0.55])
    light /= np.linalg.norm(light)
    return (nx * light[0] + ny * light[1] + nz * light[2]) / norm


def colour_terrain(hgt, sc, seed):
    col = ramp(hgt, sc)
    shade = hill_shade(hgt, 140.0)
    land = (hgt > 0)[..., None]
    col = np.where(land, col * (0.55 + 0.65 * shade[..., None]), col)
    # surf along the shore and soft ripples on the water
    foam = np.exp(-((hgt + 0.012) / 0.01) ** 2)[..., None]
    col = lerp(col, np.minimum(sc["shore"] * 1.1 + 30, 255), foam * 0.6)
    rip = fractal_noise(hgt.shape[0], hgt.shape[1], seed + 999, beta=2.6)
    col = np.where(land, col, col * (0.95 + 0.10 * rip[..., None]))
    # fine speckle on the land so that it reads as ground, not plastic
    grain = fractal_noise(hgt.shape[0], hgt.shape[1], seed + 555, beta=1.8)
    col = np.where(land, col * (0.95 + 0.10 * grain[..., None]), col)
    return col


def render_top(sc, seed, w, h):
    hgt = island_height(w, h, seed)
    return colour_terrain(hgt, sc, seed)


def sea_haze(dist):
    """How much the air hides the ground at a given distance."""
    return 0.85 * (1.0 - math.exp(-max(0.0, dist - 450.0) / 3500.0))


def render_angled(sc, seed, w, h):
    """The island seen from a camera south of it, low over the sea and
    looking north.  The height map is walked from near to far; every
    distance step projects one map row onto the screen in perspective, and
    a per-column y-buffer lets near hills hide what lies behind them."""
    size = 512
    hgt = island_height(size, size, seed)
    col = colour_terrain(hgt, sc, seed)
    far_sea = sc["deep"]
    # let the map's water fade into the open sea towards its edges
    yy, xx = np.mgrid[0:size, 0:size]
    edge = np.minimum(np.minimum(xx, size - 1 - xx), np.minimum(yy, size - 1 - yy))
    col = lerp(far_sea, col, smoothstep(0.0, 70.0, edge.astype(float))[..., None])
    horizon = 96.0
    cam_row = size + 330.0       # camera distance south of the map's edge
    focal = 680.0                # screen pixels per map unit, times distance
    sea_k = 116000.0             # screen drop of sea level times distance
    lift_k = 60000.0             # screen rise of a unit height times distance
    sky_top, sky_low = sc["sky"]
    t = (np.arange(h, dtype=np.float64) / horizon).clip(0, 1)[:, None, None]
    img = np.broadcast_to(lerp(sky_top, sky_low, t), (h, w, 3)).copy()
    for y in range(int(horizon), h):
        dist = sea_k / max(y + 0.5 - horizon, 0.5)
        img[y] = lerp(far_sea, sky_low, sea_haze(dist))
    ybuf = np.full(w, h, dtype=np.int64)
    ys = np.arange(h)[:, None]
    sx = np.arange(w, dtype=np.float64) - w / 2.0
    d = sea_k / (h - horizon) * 0.98
    while d < 3000.0:
        row = int(round(cam_row - d))
        mx = np.floor(size / 2.0 + sx * d / focal).astype(np.int64)
        inside = (row >= 0) & (row < size) & (mx >= 0) & (mx < size)
        if row >= 0 and row < size:
            mxc = np.clip(mx, 0, size - 1)
            height = np.where(inside, np.maximum(hgt[row, mxc], 0.0), 0.0)
            c = np.where(inside[:, None], col[row, mxc], far_sea)
        else:
            height = np.zeros(w)
            c = np.broadcast_to(far_sea, (w, 3))
        c = lerp(c, sky_low, sea_haze(d))
        top = horizon + (sea_k - lift_k * height) / d
        top = np.clip(np.floor(top).astype(np.int64), 0, h)
        fill = (ys >= top[None, :]) & (ys < ybuf[None, :])
        if fill.any():
            img = np.where(fill[..., None], c[None, :, :], img)
        ybuf = np.minimum(ybuf, top)
        d += 1.0 if d < 1000 else 3.0
    return img


def make_landscapes():
    for i, (name, deep, shallow, shore, low, mid, high, peak, sky) in \
            enumerate(SCHEMES):
        sc = {"deep": hexc(deep), "shallow": hexc(shallow),
              "shore": hexc(shore), "low": hexc(low), "mid": hexc(mid),
              "high": hexc(high), "peak": hexc(peak),
              "sky": (hexc(sky[0]), hexc(sky[1]))}
        w = 541 if i in (22, 30) else LAND_W
        seed = 1000 + 17 * i
        if i % 3 == 1:
            img = render_angled(sc, seed, w, LAND_H)
        else:
            img = render_top(sc, seed, w, LAND_H)
        save_jpeg(to_image(img), "landscape_%02d.jpg" % i)


# ---------------------------------------------------------------------------
# Tree style previews, 799 x 571: a few trees of one style on a patch of
# ground under a sky.  Drawn at twice the size and reduced for smooth edges.

TREE_W, TREE_H = 799, 571
TS = 2


def vertical_gradient(w, h, stops):
    """stops: list of (fraction of height, hex colour)."""
    y = np.linspace(0, 1, h)
    out = np.zeros((h, 3))
    for (f0, c0), (f1, c1) in zip(stops, stops[1:]):
        sel = (y >= f0) & (y <= f1)
        t = ((y[sel] - f0) / max(f1 - f0, 1e-9))[:, None]
        out[sel] = lerp(hexc(c0), hexc(c1), t)
    return np.broadcast_to(out[:, None, :], (h, w, 3)).copy()


class Scene:
    """A float RGB canvas at TS times the output size, with PIL drawing
    into an overlay that is flattened whenever a shape is finished."""

    def __init__(self, sky_stops):
        self.w, self.h = TREE_W * TS, TREE_H * TS
        self.img = Image.fromarray(
            vertical_gradient(self.w, self.h, sky_stops).astype(np.uint8), "RGB")
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def c(col):
        if isinstance(col, str):
            col = hexc(col)
        return tuple(int(max(0, min(255, round(v)))) for v in col)

    def poly(self, pts, col):
        self.d.polygon([(x * TS, y * TS) for x, y in pts], fill=self.c(col))

    def ellipse(self, cx, cy, rx, ry, col):
        self.d.ellipse([(cx - rx) * TS, (cy - ry) * TS, (cx + rx) * TS,
                        (cy + ry) * TS], fill=self.c(col))

    def line(self, pts, width, col):
        self.d.line([(x * TS, y * TS) for x, y in pts], fill=self.c(col),
                    width=max(1, int(round(width * TS))), joint="curve")

    def shade_ellipse(self, cx, cy, rx, ry, alpha):
        """Darken an elliptic area (a tree's shadow on the ground)."""
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).ellipse([(cx - rx) * TS, (cy - ry) * TS,
                                      (cx + rx) * TS, (cy + ry) * TS],
                                     fill=int(255 * alpha))
        mask = mask.filter(ImageFilter.GaussianBlur(6 * TS))
        dark = Image.new("RGB", self.img.size, (0, 0, 0))
        self.img.paste(dark, (0, 0), mask)

    def glow(self, cx, cy, r, col, alpha):
        layer = Image.new("RGB", self.img.size, self.c(col))
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).ellipse([(cx - r) * TS, (cy - r) * TS,
                                      (cx + r) * TS, (cy + r) * TS],
                                     fill=int(255 * alpha))
        mask = mask.filter(ImageFilter.GaussianBlur(r * TS * 0.45))
        self.img.paste(layer, (0, 0), mask)

    def array(self):
        return np.asarray(self.img, dtype=np.float64)

    def set_array(self, arr):
        self.img = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")
        self.d = ImageDraw.Draw(self.img)

    def finish(self):
        return self.img.resize((TREE_W, TREE_H), Image.Resampling.LANCZOS)


def ridge(sc, seed, base_y, amp, col, beta=3.0):
    """A line of distant hills across the picture."""
    n = fractal_noise(1, 1024, seed, beta=beta)[0]
    pts = [(0, TREE_H)]
    for i in range(0, 1024, 4):
        x = i / 1023 * TREE_W
        pts.append((x, base_y - amp * n[i]))
    pts += [(TREE_W, TREE_H)]
    sc.poly(pts, col)


def ground_patch(sc, seed, top, col_top, col_bottom, col_edge, texture=0.12):
    """An irregular mound of ground filling the lower part of the picture,
    shaded from its lit top to its darker front, with noise texture."""
    n = fractal_noise(1, 1024, seed, beta=2.6)[0]
    pts = []
    for i in range(0, 1024, 4):
        x = i / 1023 * TREE_W
        bulge = math.sin(math.pi * i / 1023)
        pts.append((x, top + 40 - 40 * bulge + (n[i] - 0.5) * 30))
    mask = Image.new("L", sc.img.size, 0)
    ImageDraw.Draw(mask).polygon(
        [(x * TS, y * TS) for x, y in pts] + [(TREE_W * TS, TREE_H * TS),
                                              (0, TREE_H * TS)], fill=255)
    h, w = sc.h, sc.w
    yy = np.linspace(0, 1, h)[:, None]
    t = np.clip((yy * TREE_H - top) / (TREE_H - top), 0, 1)
    ground = lerp(hexc(col_top), hexc(col_bottom), t[..., None])
    tex = fractal_noise(h // 2, w // 2, seed + 1, beta=1.6)
    tex = np.kron(tex, np.ones((2, 2)))[:h, :w]
    ground = ground * (1 - texture + 2 * texture * tex[..., None])
    ground = np.broadcast_to(ground, (h, w, 3))
    m = np.asarray(mask, dtype=np.float64)[..., None] / 255.0
    edge = np.asarray(mask.filter(ImageFilter.GaussianBlur(3 * TS)),
                      dtype=np.float64)[..., None] / 255.0
    rim = np.clip((1 - np.abs(edge - 0.5) * 2) * m, 0, 1)
    arr = sc.array() * (1 - m) + ground * m
    arr = lerp(arr, hexc(col_edge), rim * 0.6)
    sc.set_array(arr)
    return pts


def tree_positions(seed, count, y0, y1, margin=60):
    """Spread `count` trees over the ground, far ones first."""
    r = rng(seed)
    out = []
    tries = 0
    while len(out) < count and tries < 5000:
        tries += 1
        x = r.uniform(margin, TREE_W - margin)
        y = r.uniform(y0, y1)
        scale = 0.55 + 0.55 * (y - y0) / (y1 - y0)
        if all(abs(x - ox) > 95 * min(scale, os_) or abs(y - oy) > 30
               for ox, oy, os_ in out):
            out.append((x, y, scale))
    return sorted(out, key=lambda p: p[1])


def broadleaf(sc, r, x, y, s):
    sc.shade_ellipse(x + 18 * s, y + 4, 70 * s, 16 * s, 0.35)
    trunk_h = 120 * s
    sc.poly([(x - 11 * s, y), (x - 6 * s, y - trunk_h), (x + 6 * s, y - trunk_h),
             (x + 11 * s, y)], "5a3c22")
    sc.poly([(x + 2 * s, y), (x + 3 * s, y - trunk_h), (x + 6 * s, y - trunk_h),
             (x + 11 * s, y)], "3e2816")
    for sx_ in (-1, 1):
        sc.line([(x, y - trunk_h * 0.55), (x + sx_ * 34 * s, y - trunk_h * 0.95)],
                6 * s, "4a3220")
    cy = y - trunk_h - 45 * s
    blobs = [(r.uniform(-70, 70) * s, r.uniform(-55, 45) * s,
              r.uniform(28, 42) * s) for _ in range(16)]
    dark, midc, light = hexc("24501c"), hexc("3c7a2a"), hexc("78b048")
    jitter = r.uniform(-0.08, 0.08, 3)
    tint = 1 + jitter
    for bx, by, br in blobs:
        sc.ellipse(x + bx, cy + by, br, br * 0.9, dark * tint)
    for bx, by, br in blobs:
        sc.ellipse(x + bx - br * 0.15, cy + by - br * 0.2, br * 0.8, br * 0.7,
                   midc * tint)
    for bx, by, br in blobs:
        if bx < 20 * s and by < 10 * s:
            sc.ellipse(x + bx - br * 0.3, cy + by - br * 0.4, br * 0.42,
                       br * 0.36, light * tint)


def conifer(sc, r, x, y, s):
    sc.shade_ellipse(x + 14 * s, y + 3, 55 * s, 12 * s, 0.35)
    sc.poly([(x - 8 * s, y), (x - 5 * s, y - 50 * s), (x + 5 * s, y - 50 * s),
             (x + 8 * s, y)], "4a3020")
    height = r.uniform(260, 320) * s
    tiers = 6
    dark, light, snow = hexc("163e28"), hexc("2c6e42"), hexc("eef4f8")
    for k in range(tiers):
        f = k / tiers
        base = y - 30 * s - height * 0.78 * f
        apex = base - height * 0.36
        half = (1 - f) * 62 * s + 16 * s
        teeth = 6
        edge = []
        for i in range(teeth + 1):
            fx = -1 + 2 * i / teeth
            edge.append((x + half * fx, base + (0 if i % 2 else 7 * s)))
        sc.poly([(x, apex)] + edge[::-1], dark)
        sc.poly([(x, apex), (x - half, base + 7 * s), (x - half * 0.55, base + 2 * s),
                 (x - half * 0.1, base + 5 * s)], light)
        sc.poly([(x, apex), (x - half * 0.42, apex + (base - apex) * 0.42),
                 (x - half * 0.1, apex + (base - apex) * 0.3),
                 (x + half * 0.3, apex + (base - apex) * 0.36)], snow)


def palm(sc, r, x, y, s):
    sc.shade_ellipse(x + 30 * s, y + 4, 80 * s, 14 * s, 0.3)
    lean = r.uniform(-1, 1) * 60 * s
    height = r.uniform(230, 280) * s
    pts = []
    for i in range(21):
        t = i / 20
        pts.append((x + lean * t * t, y - height * t))
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(pts, pts[1:])):
        wdt = (14 - 6 * i / 20) * s
        sc.line([(x0, y0), (x1, y1)], wdt, "8a6a44")
        sc.line([(x0 - wdt * 0.35, y0 - 2 * s), (x0 + wdt * 0.45, y0 - 2 * s)],
                2.0 * s, "5e4428")
    tx, ty = pts[-1]
    for k in range(9):
        a = math.radians(-170 + k * 170 / 8 + r.uniform(-8, 8))
        length = r.uniform(110, 150) * s
        droop = 70 * s
        spine = []
        for i in range(13):
            t = i / 12
            spine.append((tx + math.cos(a) * length * t,
                          ty + math.sin(a) * length * t + droop * t * t))
        left, right = [], []
        for i, (px, py) in enumerate(spine):
            t = i / 12
            wdt = math.sin(math.pi * t) * 18 * s
            if i < 12:
                nx, ny = spine[i + 1][0] - px, spine[i + 1][1] - py
            n = math.hypot(nx, ny) or 1
            ux, uy = -ny / n, nx / n
            zig = 1.0 if i % 2 else 0.55
            left.append((px + ux * wdt * zig, py + uy * wdt * zig))
            right.append((px - ux * wdt * zig, py - uy * wdt * zig))
        sc.poly(left + right[::-1], "2e7a2a" if k % 2 else "3e9434")
        sc.line(spine, 2.0 * s, "24561e")
    for dx in (-8, 6, -1):
        sc.ellipse(tx + dx * s, ty + 8 * s, 7 * s, 7 * s, "6a4a20")


def bare(sc, r, x, y, s):
    sc.shade_ellipse(x + 20 * s, y + 3, 60 * s, 12 * s, 0.3)

    def branch(x0, y0, ang, length, width, depth):
        x1 = x0 + math.cos(ang) * length
        y1 = y0 + math.sin(ang) * length
        sc.line([(x0, y0), (x1, y1)], width, "3c342e")
        if depth == 0:
            return
        for da in (-r.uniform(0.3, 0.6), r.uniform(0.3, 0.6)):
            branch(x1, y1, ang + da + r.uniform(-0.15, 0.15),
                   length * r.uniform(0.62, 0.78), width * 0.66, depth - 1)
        if r.uniform() < 0.35 and depth > 2:
            branch(x1, y1, ang + r.uniform(-0.2, 0.2), length * 0.6,
                   width * 0.6, depth - 2)

    sc.poly([(x - 16 * s, y + 2), (x - 8 * s, y - 20 * s), (x + 8 * s, y - 20 * s),
             (x + 18 * s, y + 2)], "3c342e")
    branch(x, y - 10 * s, -math.pi / 2 + r.uniform(-0.1, 0.1), 95 * s, 15 * s, 6)


def mushroom_tree(sc, r, x, y, s, cap, glow):
    sc.shade_ellipse(x + 10 * s, y + 3, 60 * s, 12 * s, 0.4)
    height = r.uniform(170, 240) * s
    bend = r.uniform(-40, 40) * s
    stalk = []
    for i in range(17):
        t = i / 16
        stalk.append((x + bend * math.sin(t * math.pi * 0.9), y - height * t))
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(stalk, stalk[1:])):
        sc.line([(x0, y0), (x1, y1)], (34 - 12 * i / 16) * s, "d8cfe8")
        sc.line([(x0 + 8 * s, y0), (x1 + 8 * s, y1)], (12 - 4 * i / 16) * s,
                "a89cc0")
    tx, ty = stalk[-1]
    rx, ry = r.uniform(80, 100) * s, r.uniform(42, 55) * s
    sc.glow(tx, ty - ry * 0.4, rx * 1.5, glow, 0.55)
    pts = [(tx + rx * math.cos(math.radians(a)),
            ty - ry * math.sin(math.radians(a)) * (1 if a <= 180 else 0.25))
           for a in range(0, 361, 6)]
    sc.poly(pts, cap)
    sc.poly([(tx + rx * 0.85 * math.cos(math.radians(a)),
              ty - ry * 0.2 - ry * 0.7 * math.sin(math.radians(a)))
             for a in range(20, 171, 6)], lerp(hexc(cap), hexc("ffffff"), 0.3))
    for _ in range(7):
        a = math.radians(r.uniform(25, 155))
        d = r.uniform(0.3, 0.8)
        sc.ellipse(tx + rx * d * math.cos(a), ty - ry * d * math.sin(a) - 4 * s,
                   7 * s, 5 * s, "fff6c8")
    # gills under the cap
    for k in range(9):
        gx = tx - rx * 0.9 + k * rx * 1.8 / 8
        sc.line([(gx, ty + 2 * s), (tx, ty + ry * 0.18)], 1.5 * s,
                lerp(hexc(cap), hexc("000000"), 0.4))


def make_tree_broadleaf():
    sc = Scene([(0, "4a86d8"), (0.55, "b8d8f4"), (1, "dff0ff")])
    ridge(sc, 21, 300, 90, "7a9ab8")
    ridge(sc, 22, 335, 60, "5f8a6a")
    ground_patch(sc, 23, 330, "5aa03a", "2e6a22", "86c050")
    r = rng(24)
    for x, y, s in tree_positions(25, 7, 360, 520):
        broadleaf(sc, r, x, y, s)
    save_jpeg(sc.finish(), "tree_0.jpg")


def make_tree_conifer():
    sc = Scene([(0, "6a8ab0"), (0.6, "c8d6e4"), (1, "e8eef4")])
    ridge(sc, 31, 290, 150, "9aaabe", beta=2.2)
    ridge(sc, 32, 330, 70, "4a6a60")
    ground_patch(sc, 33, 330, "6a7a4a", "3a4a2a", "e8eef0")
    r = rng(34)
    for x, y, s in tree_positions(35, 9, 350, 525, margin=50):
        conifer(sc, r, x, y, s)
    save_jpeg(sc.finish(), "tree_3.jpg")


def make_tree_palm():
    sc = Scene([(0, "1e8ae8"), (0.5, "7acaf8"), (0.62, "c8f0ff"),
                (0.63, "1aa0c0"), (1, "0a6a9a")])
    ground_patch(sc, 43, 360, "f2dc9a", "d8b46a", "ffffff", texture=0.06)
    r = rng(44)
    for x, y, s in [(170, 420, 0.85), (560, 405, 0.8), (330, 470, 1.0),
                    (650, 500, 1.05), (90, 520, 1.1)]:
        palm(sc, r, x, y, s)
    save_jpeg(sc.finish(), "tree_4.jpg")


def make_tree_bare():
    sc = Scene([(0, "5a5466"), (0.55, "b89a8a"), (1, "e0b890")])
    ridge(sc, 51, 300, 80, "6a5a60")
    ground_patch(sc, 53, 335, "7a6a58", "4a3e34", "9a8a78")
    r = rng(54)
    for x, y, s in tree_positions(55, 6, 365, 520, margin=70):
        bare(sc, r, x, y, s)
    save_jpeg(sc.finish(), "tree_5.jpg")


def make_tree_fantastic():
    sc = Scene([(0, "0c0626"), (0.5, "3a1a6a"), (1, "8a3a9a")])
    r = rng(64)
    for _ in range(120):
        x, y = r.uniform(0, TREE_W), r.uniform(0, 300)
        b = r.uniform(0.6, 2.0)
        sc.ellipse(x, y, b, b, "fff0ff")
    ridge(sc, 61, 310, 100, "2a1048")
    ground_patch(sc, 63, 340, "4a3a8a", "1a1038", "40e0d0", texture=0.2)
    caps = [("e040a0", "ff60c0"), ("30c8d8", "60ffff"), ("f0a030", "ffd060"),
            ("8050f0", "b090ff")]
    for i, (x, y, s) in enumerate(tree_positions(65, 6, 370, 520, margin=90)):
        cap, glow = caps[i % len(caps)]
        mushroom_tree(sc, r, x, y, s, cap, glow)
    for _ in range(60):
        x, y = r.uniform(0, TREE_W), r.uniform(150, 560)
        sc.glow(x, y, r.uniform(2, 5), "c0ffff", 0.8)
    save_jpeg(sc.finish(), "tree_6.jpg")


def make_trees():
    make_tree_broadleaf()
    make_tree_conifer()
    make_tree_palm()
    make_tree_bare()
    make_tree_fantastic()


# ---------------------------------------------------------------------------

def main(argv):
    make_spells()
    make_huts()
    make_globe()
    make_banner()
    make_small_figure()
    make_large_figure()
    make_tribe_bars()
    make_landscapes()
    make_trees()


if __name__ == "__main__":
    main(sys.argv)
