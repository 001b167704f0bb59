"""Reads the PNG files the asset build writes, in plain Python, for the content checks: the
header's size and colour type, and the pixels as rows of RGBA bytes.
"""

import struct
import zlib


def png_info(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
    return data, w, h, depth, colour


def png_rgba(path):
    """Decodes an 8-bit, non-interlaced RGBA or RGB PNG (rsvg-convert writes a fully opaque
    picture as RGB) to rows of RGBA bytes."""
    data, w, h, depth, colour = png_info(path)
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"expected 8-bit RGBA or RGB, found depth {depth} colour type {colour}")
    bpp = 4 if colour == 6 else 3
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        prev = line
        if bpp == 3:
            line = b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3))
        rows.append(bytes(line))
    return w, h, rows


def alpha_at(rows, h, x, y_up):
    """Alpha of the pixel at a game position (y up from the bottom edge); 0 outside."""
    row, col = h - 1 - int(y_up), int(x)
    if not (0 <= row < h and 0 <= col * 4 < len(rows[row])):
        return 0
    return rows[row][col * 4 + 3]
