#!/usr/bin/env bash
# Writes forms/window_icon.h, the calculator window's icon as pixel values, from
# resources/kvdatecalc-16.png (the icon the desktop shows for the installed program). Run it
# after changing that picture; the window test checks that the two agree.
# Needs ImageMagick's convert and python3.
set -euo pipefail
cd "$(dirname "$0")/.."

convert resources/kvdatecalc-16.png -depth 8 rgba:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
size = 16
assert len(data) == size * size * 4, "the icon must be 16 x 16 pixels"
pixels = [int.from_bytes(bytes([data[i + 3], data[i], data[i + 1], data[i + 2]]), "big")
          for i in range(0, len(data), 4)]
print("#pragma once")
print()
print("// The calculator window'"'"'s icon, 16 x 16 pixels row by row from the top, each 0xAARRGGBB with")
print("// the colour not premultiplied. The pixels are compiled in so that showing the window needs no")
print("// image decoder. Written by scripts/embed-icon.sh from resources/kvdatecalc-16.png; do not edit.")
print()
print("#include <array>")
print("#include <cstdint>")
print()
print("inline constexpr int kWindowIconSize = 16;")
print("// clang-format off")
print("inline constexpr std::array<std::uint32_t, 256> kWindowIconPixels = {")
for row in range(size):
    line = ", ".join("0x%08x" % p for p in pixels[row * size:(row + 1) * size])
    print("    " + line + ",")
print("};")
print("// clang-format on")
' >forms/window_icon.h
echo "wrote forms/window_icon.h"
