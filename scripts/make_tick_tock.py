#!/usr/bin/env python3
"""Writes data/bd/tik-tak.wav, the tick-tock the program plays at the end of long forecast steps.

Origin: synthesised by this script for this project (no recording or third-party sound is used); running it
again gives the same bytes. Mono, 16-bit PCM, 22 050 Hz, 0.6 s.

Usage: scripts/make_tick_tock.py [output path]   (default: data/bd/tik-tak.wav beside this script's folder)
"""

import math
import pathlib
import struct
import sys
import wave

RATE = 22050
LENGTH_SECONDS = 0.6
PEAK = 0.7 * 32767


def click(t, pitch, decay, body):
    """A struck-wood click: a sharp attack, a pitched ring and a lower body that fades slower."""
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.0008)
    ring = math.sin(2 * math.pi * pitch * t) * math.exp(-t / decay)
    overtone = 0.35 * math.sin(2 * math.pi * pitch * 2.76 * t) * math.exp(-t / (decay * 0.4))
    low = 0.5 * math.sin(2 * math.pi * body * t) * math.exp(-t / (decay * 1.8))
    return attack * (ring + overtone + low)


def sample(index):
    t = index / RATE
    # The tick is higher and shorter than the tock, as in a clock's escapement.
    value = 0.9 * click(t - 0.005, 2100.0, 0.012, 900.0) + click(t - 0.305, 1300.0, 0.018, 520.0)
    # A short fade at the very end, so the last sample lands on silence without a click of its own.
    fade = min(1.0, (LENGTH_SECONDS - t) / 0.02)
    return max(-32768, min(32767, round(PEAK * 0.6 * value * fade)))


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "data" / "bd" / "tik-tak.wav"
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    count = round(RATE * LENGTH_SECONDS)
    frames = b"".join(struct.pack("<h", sample(index)) for index in range(count))
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"{target}: {count} frames, {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
