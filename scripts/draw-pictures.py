#!/usr/bin/env python3
"""Draws the program's pictures into resources/: the About box bitmap (213 x 212, 8 bits per
pixel with a 256-colour palette, uncompressed BMP), the 16 x 16 window icon in 16 colours and
the same icon at 48, 64, 128 and 256 pixels for the desktop. Standard library only; the output
is the same on every run. After a change to the 16 x 16 icon, scripts/embed-icon.sh copies its
pixels into the window's form.

Usage: scripts/draw-pictures.py [output directory, default resources/]
"""

import math
import pathlib
import struct
import sys
import zlib

SUPERSAMPLING = 4

# Colours (red, green, blue).
BACKGROUND_TOP = (238, 243, 250)
BACKGROUND_BOTTOM = (206, 219, 237)
WHITE = (255, 255, 255)
EDGE = (184, 196, 214)
OUTLINE = (38, 50, 74)
HEADER = (47, 109, 181)
HOLE = (27, 70, 125)
RING = (124, 134, 150)
RING_LIGHT = (205, 211, 220)
DATE_INK = (35, 50, 77)
LETTER_INK = (31, 63, 115)
INITIALS_INK = (31, 95, 168)
CELL = (220, 227, 238)
ACCENT = (232, 135, 30)
AXIS = (154, 166, 184)
BAR = (159, 193, 232)
BLACK = (0, 0, 0)


# ---------------------------------------------------------------------------------------------
# Drawing: shapes are painted with hard edges on a canvas SUPERSAMPLING times larger than the
# picture, which is then averaged down, so that edges come out smooth.


class Canvas:
    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        self.scale = SUPERSAMPLING
        self.rows = [bytearray(4 * width * self.scale) for _ in range(height * self.scale)]
        if fill is not None:
            self.rectangle(0, 0, width, height, fill)

    def _span(self, y, x0, x1, colour, alpha):
        """Paints hi-res row y from x0 to x1 (exclusive) in colour with the given opacity."""
        x0 = max(x0, 0)
        x1 = min(x1, self.width * self.scale)
        if x1 <= x0:
            return
        row = self.rows[y]
        if alpha >= 1.0:
            row[4 * x0:4 * x1] = bytes((*colour, 255)) * (x1 - x0)
            return
        for x in range(x0, x1):
            i = 4 * x
            a = row[i + 3] / 255.0
            out_a = alpha + a * (1.0 - alpha)
            for c in range(3):
                mixed = colour[c] * alpha + row[i + c] * a * (1.0 - alpha)
                row[i + c] = round(mixed / out_a)
            row[i + 3] = round(out_a * 255)

    def _fill(self, y0, y1, extent, colour, alpha):
        """Paints every hi-res row between picture heights y0 and y1; extent(y) gives the
        intervals, in picture units, that the shape covers at height y."""
        s = self.scale
        top = max(int(math.floor(y0 * s)), 0)
        bottom = min(int(math.ceil(y1 * s)), self.height * s)
        for y in range(top, bottom):
            for left, right in extent((y + 0.5) / s):
                self._span(y, int(math.ceil(left * s - 0.5)), int(math.ceil(right * s - 0.5)),
                           colour, alpha)

    def rectangle(self, x0, y0, x1, y1, colour, alpha=1.0):
        self._fill(y0, y1, lambda y: [(x0, x1)], colour, alpha)

    def rounded_rectangle(self, x0, y0, x1, y1, radius, colour, alpha=1.0):
        def extent(y):
            dy = max(y0 + radius - y, y - (y1 - radius), 0.0)
            if dy > radius:
                return []
            inset = radius - math.sqrt(radius * radius - dy * dy)
            return [(x0 + inset, x1 - inset)]

        self._fill(y0, y1, extent, colour, alpha)

    def circle(self, cx, cy, radius, colour, alpha=1.0):
        def extent(y):
            dy = y - cy
            if abs(dy) > radius:
                return []
            half = math.sqrt(radius * radius - dy * dy)
            return [(cx - half, cx + half)]

        self._fill(cy - radius, cy + radius, extent, colour, alpha)

    def polygon(self, points, colour, alpha=1.0):
        """Fills a polygon by the even-odd rule."""
        edges = list(zip(points, points[1:] + points[:1]))

        def extent(y):
            crossings = sorted(
                xa + (y - ya) * (xb - xa) / (yb - ya)
                for (xa, ya), (xb, yb) in edges
                if (ya <= y < yb) or (yb <= y < ya))
            return list(zip(crossings[0::2], crossings[1::2]))

        ys = [p[1] for p in points]
        self._fill(min(ys), max(ys), extent, colour, alpha)

    def stroke(self, points, width, colour):
        """A line through points with round ends and joins."""
        half = width / 2.0
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            length = math.hypot(xb - xa, yb - ya)
            if length == 0:
                continue
            nx, ny = -(yb - ya) / length * half, (xb - xa) / length * half
            self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny),
                          (xa - nx, ya - ny)], colour)
        for x, y in points:
            self.circle(x, y, half, colour)

    def vertical_gradient(self, top, bottom):
        for y in range(self.height * self.scale):
            t = (y + 0.5) / (self.height * self.scale)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self._span(y, 0, self.width * self.scale, colour, 1.0)

    def pixels(self):
        """The picture: rows of (red, green, blue, alpha), each hi-res block averaged with its
        colours weighted by their opacity."""
        s = self.scale
        out = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                total = [0, 0, 0, 0]
                for yy in range(y * s, y * s + s):
                    line = self.rows[yy]
                    for xx in range(x * s, x * s + s):
                        i = 4 * xx
                        a = line[i + 3]
                        total[0] += line[i] * a
                        total[1] += line[i + 1] * a
                        total[2] += line[i + 2] * a
                        total[3] += a
                alpha = total[3]
                if alpha == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append((round(total[0] / alpha), round(total[1] / alpha),
                                round(total[2] / alpha), round(alpha / (s * s))))
            out.append(row)
        return out


# ---------------------------------------------------------------------------------------------
# A stroke font: each glyph is an advance width and lines, in a box one unit high (y down).


def arc(cx, cy, rx, ry, start, end, steps=24):
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


GLYPHS = {
    'K': (0.62, [[(0, 0), (0, 1)], [(0.6, 0), (0, 0.6)], [(0.2, 0.4), (0.62, 1)]]),
    'V': (0.7, [[(0, 0), (0.35, 1), (0.7, 0)]]),
    'J': (0.5, [[(0.5, 0), (0.5, 0.72)] + arc(0.25, 0.72, 0.25, 0.27, 0, 180)]),
    'U': (0.62, [[(0, 0)] + arc(0.31, 0.69, 0.31, 0.31, 180, 0) + [(0.62, 0)]]),
    'N': (0.62, [[(0, 1), (0, 0), (0.62, 1), (0.62, 0)]]),
    'E': (0.52, [[(0.52, 0), (0, 0), (0, 1), (0.52, 1)], [(0, 0.5), (0.44, 0.5)]]),
    '0': (0.6, [arc(0.3, 0.5, 0.3, 0.5, 0, 360, 48)]),
    '3': (0.6, [arc(0.3, 0.26, 0.28, 0.26, 200, 450), [(0.14, 0.5), (0.3, 0.5)],
                arc(0.3, 0.74, 0.3, 0.26, -90, 160)]),
}


def text_width(text, height, weight):
    spacing = 0.22 * height + weight
    return sum(GLYPHS[c][0] * height for c in text) + spacing * (len(text) - 1)


def draw_text(canvas, text, centre_x, top, height, weight, colour):
    """Draws text centred on centre_x; height is the letters' height from stroke centre to
    stroke centre."""
    x = centre_x - text_width(text, height, weight) / 2.0
    for c in text:
        advance, lines = GLYPHS[c]
        for line in lines:
            canvas.stroke([(x + px * height, top + py * height) for px, py in line], weight,
                          colour)
        x += advance * height + 0.22 * height + weight


# ---------------------------------------------------------------------------------------------
# The pictures.


def about_picture():
    """A calendar page showing 30 June, a small chart with a rising curve, and the initials."""
    c = Canvas(213, 212)
    c.vertical_gradient(BACKGROUND_TOP, BACKGROUND_BOTTOM)

    # The page, with a soft shadow.
    for grow, alpha in ((3.0, 0.05), (2.0, 0.07), (1.0, 0.09)):
        c.rounded_rectangle(22 + 3 - grow, 18 + 4 - grow, 152 + 3 + grow, 176 + 4 + grow,
                            8 + grow, BLACK, alpha)
    c.rounded_rectangle(21, 17, 153, 177, 9, EDGE)
    c.rounded_rectangle(22, 18, 152, 176, 8, WHITE)
    c.rounded_rectangle(22, 18, 152, 66, 8, HEADER)
    c.rectangle(22, 58, 152, 66, WHITE)

    # Binding rings through two holes in the header.
    for x in (50, 124):
        c.circle(x, 29, 4.5, HOLE)
        c.stroke([(x, 10), (x, 28)], 5, RING)
        c.stroke([(x - 1, 11), (x - 1, 26)], 1.6, RING_LIGHT)

    draw_text(c, "JUNE", 87, 37, 13, 2.6, WHITE)
    draw_text(c, "30", 84, 74, 50, 9, DATE_INK)

    # The week of the date, the date's weekday (Tuesday) marked.
    for row in range(2):
        for column in range(7):
            x = 32 + column * 12
            y = 144 + row * 13
            marked = row == 0 and column == 1
            c.rounded_rectangle(x, y, x + 8, y + 8, 1.5, ACCENT if marked else CELL)

    # The chart card.
    for grow, alpha in ((2.0, 0.06), (1.0, 0.09)):
        c.rounded_rectangle(128 + 2 - grow, 126 + 3 - grow, 202 + 2 + grow, 200 + 3 + grow,
                            6 + grow, BLACK, alpha)
    c.rounded_rectangle(127, 125, 203, 201, 7, EDGE)
    c.rounded_rectangle(128, 126, 202, 200, 6, WHITE)
    for i, height in enumerate((14, 22, 29, 37)):
        x = 142 + i * 14
        c.rectangle(x, 188 - height, x + 9, 188, BAR)
    c.stroke([(137, 136), (137, 188), (195, 188)], 1.6, AXIS)
    curve = [(141, 177), (150, 164), (159, 155), (169, 149), (179, 145), (192, 142)]
    c.stroke(curve, 2.6, ACCENT)
    for x, y in curve[1:]:
        c.circle(x, y, 2.4, ACCENT)

    draw_text(c, "KV", 44, 185, 17, 4.2, INITIALS_INK)
    return c.pixels()


def icon_picture(size):
    """The window icon drawn smoothly: a calendar page with a blue header, two rings and the
    initials, on a 16-unit grid."""
    c = Canvas(size, size)
    u = size / 16.0
    c.rounded_rectangle(1.6 * u, 2.7 * u, 15.6 * u, 15.7 * u, 1.3 * u, BLACK, 0.22)
    c.rounded_rectangle(1 * u, 2 * u, 15 * u, 15 * u, 1.3 * u, OUTLINE)
    inner = 0.55 * u
    c.rounded_rectangle(1 * u + inner, 2 * u + inner, 15 * u - inner, 15 * u - inner,
                        1.3 * u - inner, WHITE)
    c.rounded_rectangle(1 * u + inner, 2 * u + inner, 15 * u - inner, 7 * u, 1.3 * u - inner,
                        HEADER)
    c.rectangle(1 * u + inner, 6 * u, 15 * u - inner, 7 * u, HEADER)
    for x in (4.5, 11.5):
        c.stroke([(x * u, 1.3 * u), (x * u, 3.8 * u)], 1.0 * u, RING)
    draw_text_on_grid(c, u, LETTER_INK)
    return c.pixels()


def draw_text_on_grid(c, u, colour):
    """K and V on the same pixel columns as the 16-pixel icon, stroke centres on pixel
    centres."""
    weight = 1.05 * u
    for letter, left in (('K', 3.5), ('V', 8.5)):
        advance, lines = GLYPHS[letter]
        width = 3.0 if letter == 'K' else 4.0
        for line in lines:
            c.stroke([((left + px / advance * width) * u, (8.5 + py * 4.0) * u)
                      for px, py in line], weight, colour)


ICON_16_PALETTE = [
    (0, 0, 0, 0),  # transparent
    (*OUTLINE, 255),
    (*HEADER, 255),
    (*RING, 255),
    (*WHITE, 255),
    (*LETTER_INK, 255),
    (0, 0, 0, 56),  # shadow
]

LETTERS_16 = {
    'K': ["X..X", "X.X.", "XX..", "X.X.", "X..X"],
    'V': ["X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
}


def icon_16():
    """The 16 x 16 icon as palette indexes, drawn pixel by pixel to stay crisp."""
    p = [[0] * 16 for _ in range(16)]
    for i in range(2, 16):
        p[15][i] = 6
        p[i][15] = 6 if i >= 3 else 0
    for y in range(2, 15):
        for x in range(1, 15):
            border = x in (1, 14) or y in (2, 14)
            p[y][x] = 1 if border else (2 if y <= 6 else 4)
    for x, y in ((1, 2), (14, 2), (1, 14), (14, 14)):
        p[y][x] = 0
    for x in (4, 11):
        for y in (1, 2, 3):
            p[y][x] = 3
    for letter, left in (('K', 3), ('V', 8)):
        for dy, line in enumerate(LETTERS_16[letter]):
            for dx, mark in enumerate(line):
                if mark == 'X':
                    p[8 + dy][left + dx] = 5
    return p


# ---------------------------------------------------------------------------------------------
# File formats.


def median_cut(counts, size):
    """A palette of at most size colours for the colour -> count table."""
    boxes = [list(counts.items())]
    while len(boxes) < size:
        def spread(box):
            ranges = [max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3)]
            return max(ranges), ranges.index(max(ranges))

        splittable = [b for b in boxes if len(b) > 1]
        if not splittable:
            break
        box = max(splittable, key=lambda b: spread(b)[0] * sum(n for _, n in b))
        boxes.remove(box)
        axis = spread(box)[1]
        box.sort(key=lambda item: item[0][axis])
        half, running = sum(n for _, n in box) / 2.0, 0
        for cut, (_, n) in enumerate(box):
            running += n
            if running >= half:
                break
        cut = min(max(cut, 0), len(box) - 2) + 1
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total) for k in range(3)))
    return palette


def bmp_8bit(pixels):
    """An uncompressed BMP, 8 bits per pixel with a 256-colour palette (BITMAPINFOHEADER)."""
    height, width = len(pixels), len(pixels[0])
    counts = {}
    for row in pixels:
        for r, g, b, _ in row:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    palette = sorted(median_cut(counts, 256))
    palette += [(0, 0, 0)] * (256 - len(palette))
    nearest = {
        colour: min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in zip(colour,
                                                                               palette[i])))
        for colour in counts
    }
    stride = (width + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        line = bytes(nearest[(r, g, b)] for r, g, b, _ in row)
        data += line + bytes(stride - width)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 3780, 3780, 256,
                       0)
    offset = 14 + len(info) + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + colours + bytes(data)


def png(width, height, colour_type, bit_depth, rows, extra_chunks=()):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            b"".join(chunk(kind, body) for kind, body in extra_chunks) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def png_rgba(pixels):
    rows = [bytes(v for pixel in row for v in pixel) for row in pixels]
    return png(len(pixels[0]), len(pixels), 6, 8, rows)


def png_16_colours(indexes, palette):
    """A PNG with a palette of at most 16 colours, 4 bits per pixel; alpha from tRNS."""
    rows = [bytes((row[x] << 4) | row[x + 1] for x in range(0, len(row), 2)) for row in indexes]
    plte = b"".join(bytes(entry[:3]) for entry in palette)
    trns = bytes(entry[3] for entry in palette)
    return png(len(indexes[0]), len(indexes), 3, 4, rows, [(b"PLTE", plte), (b"tRNS", trns)])


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parent.parent / "resources")
    out.mkdir(parents=True, exist_ok=True)
    (out / "about.bmp").write_bytes(bmp_8bit(about_picture()))
    (out / "kvdatecalc-16.png").write_bytes(png_16_colours(icon_16(), ICON_16_PALETTE))
    for size in (48, 64, 128, 256):
        (out / f"kvdatecalc-{size}.png").write_bytes(png_rgba(icon_picture(size)))


if __name__ == "__main__":
    main()
