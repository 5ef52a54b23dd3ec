#!/usr/bin/env python3
"""Checks screenshots of the host window (X window dumps, as xwd writes them) and keeps PNG copies for a person.

Usage: screenshot_check.py <width> <height> <before.xwd> <after.xwd>
The window must have the size asked for, show a picture (not one flat colour, not black) and show another
picture after the scripted input than before it. Prints what it measured and exits 1 on the first failure."""
import struct
import sys
import zlib

HEADER_FIELDS = 25


def read_xwd(path):
    with open(path, "rb") as handle:
        data = handle.read()
    if len(data) < HEADER_FIELDS * 4:
        raise ValueError(f"{path}: too short for a window dump")
    fields = struct.unpack(">25I", data[: HEADER_FIELDS * 4])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f"{path}: not a true-colour window dump (version {version}, format {pixmap_format}, {bits_per_pixel} bpp)")
    offset = header_size + ncolors * 12
    if len(data) < offset + bytes_per_line * height:
        raise ValueError(f"{path}: pixel data cut short")
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    masks = [(mask, (mask & -mask).bit_length() - 1) for mask in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        row = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * step]
        pixels = []
        for x in range(0, width * step, step):
            value = int.from_bytes(row[x:x + step], endian)
            pixels.append(tuple((value & mask) >> shift for mask, shift in masks))
        rows.append(pixels)
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as handle:
        handle.write(b"\x89PNG\r\n\x1a\n")
        handle.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        handle.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        handle.write(chunk(b"IEND", b""))


def fail(message):
    print(f"window screenshot: FAILED: {message}")
    sys.exit(1)


def check_picture(name, rows):
    pixels = [pixel for row in rows for pixel in row]
    colours = len(set(pixels))
    lit = sum(1 for pixel in pixels if max(pixel) > 24)
    print(f"window screenshot {name}: {colours} colours, {lit * 100 // len(pixels)}% of pixels lit")
    if colours < 16:
        fail(f"{name} shows {colours} colours: the window holds no rendered frame")
    if lit * 10 < len(pixels):
        fail(f"{name} is almost black")


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    shots = []
    for path in sys.argv[3:5]:
        shot_width, shot_height, rows = read_xwd(path)
        if (shot_width, shot_height) != (width, height):
            fail(f"{path} is {shot_width} x {shot_height}, the window was opened at {width} x {height}")
        write_png(path.rsplit(".", 1)[0] + ".png", shot_width, shot_height, rows)
        check_picture(path, rows)
        shots.append(rows)
    changed = sum(1 for row_a, row_b in zip(*shots) for a, b in zip(row_a, row_b) if a != b)
    print(f"window screenshot: {changed} pixels changed between the two screenshots")
    if changed < 50:
        fail("the picture did not change while the player was fed input")
    print("window screenshot: passed")


if __name__ == "__main__":
    main()
