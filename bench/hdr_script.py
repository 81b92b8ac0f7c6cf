#!/usr/bin/python3
"""The work of `glimmerdeck-hdr show --json` and `set -s KEY=VALUE`, as a script writer would do it
with struct and json; bench_hdr times it beside the program.

    hdr_script.py show FILE...
    hdr_script.py set KEY=VALUE FILE...

Each file is looked at before it is opened (no FIFO or device is opened), locked, read and, for
set, written in place when its record changes; set then syncs the disks once. show prints the same
JSON as the program for headers whose notes are about the landscape, the tree style, the tribe
count or an alliance. Exit status 1 when a file failed.
"""
import fcntl
import json
import os
import stat
import struct
import sys

SIZE = 616
RECORD = struct.Struct(f"{SIZE}B")

# key, offset, mask (0 for a whole byte), the alliance's second bit (offset, mask), low, high; in
# the order show lists them.
BIT, BYTE = 1, 0
FIELDS = [
    ("spell.blast", 0, 0x04), ("spell.lightning", 0, 0x08), ("spell.tornado", 0, 0x10),
    ("spell.swarm", 0, 0x20), ("spell.invisibility", 0, 0x40), ("spell.hypnotise", 0, 0x80),
    ("spell.firestorm", 1, 0x01), ("spell.ghost-army", 1, 0x02), ("spell.erode", 1, 0x04),
    ("spell.swamp", 1, 0x08), ("spell.landbridge", 1, 0x10), ("spell.angle-of-death", 1, 0x20),
    ("spell.earthquake", 1, 0x40), ("spell.flatten", 1, 0x80), ("spell.volcano", 2, 0x01),
    ("spell.convert", 2, 0x02), ("spell.magical-shield", 2, 0x08),
    ("hut.hut", 4, 0x02), ("hut.guard-tower", 4, 0x10), ("hut.temple", 4, 0x20),
    ("hut.spy-training-hut", 4, 0x40), ("hut.warrior-hut", 4, 0x80), ("hut.firewarrior-hut", 5, 0x01),
    ("hut.boat-hut", 5, 0x20), ("hut.balloon-hut", 5, 0x80),
    ("fog", 98, 0x01), ("god", 98, 0x02),
    ("landscape", 96, 0), ("tree-style", 97, 0), ("tribes", 88, 0),
    ("alliance.blue-red", 92, 0x02), ("alliance.blue-yellow", 92, 0x04), ("alliance.blue-green", 92, 0x08),
    ("alliance.red-yellow", 93, 0x04), ("alliance.red-green", 93, 0x08), ("alliance.yellow-green", 94, 0x08),
    ("script.viriri", 89, 0), ("script.rezezuv", 90, 0), ("script.vuziv", 91, 0),
]
PAIRS = {
    "alliance.blue-red": (93, 0x01), "alliance.blue-yellow": (94, 0x01), "alliance.blue-green": (95, 0x01),
    "alliance.red-yellow": (94, 0x02), "alliance.red-green": (95, 0x02), "alliance.yellow-green": (95, 0x04),
}
RANGES = {"landscape": (0, 35), "tree-style": (0, 6), "tribes": (1, 4)}
BY_KEY = {key: (offset, mask) for key, offset, mask in FIELDS}
CP1252_GAPS = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def label(scheme):
    if scheme <= 9:
        return str(scheme)
    code = scheme + 87
    if code < 127 or (160 < code <= 255 and code != 0xAD):
        return chr(code)
    if 128 <= code < 160 and code not in CP1252_GAPS:
        return bytes([code]).decode("cp1252")
    return str(scheme)


def notes(record):
    found = []
    landscape, trees, tribes = record[96], record[97], record[88]
    if landscape > 35:
        found.append(f'landscape is {landscape}, above 35: the window shows it as "{label(landscape)}" '
                     "with the picture of scheme 0")
    if trees > 6:
        found.append(f"tree-style is {trees}, above 6: the window shows the picture of style 0")
    if not 1 <= tribes <= 4:
        found.append(f"tribes is {tribes}, outside 1 to 4: the window shows one tribe and stores 1 "
                     "when it loads the file")
    for key, (pair_offset, pair_mask) in PAIRS.items():
        offset, mask = BY_KEY[key]
        first, second = bool(record[offset] & mask), bool(record[pair_offset] & pair_mask)
        if first != second:
            shown, other = ("on", "off") if first else ("off", "on")
            box = "not ticked (as in a new window)" if first else "ticked (by the level shown before)"
            found.append(f"{key}: byte {offset} bit 0x{mask:02X} is {shown} but byte {pair_offset} bit "
                         f"0x{pair_mask:02X} is {other}; the window shows it {shown}, and when it loads the file "
                         f"while the box is {box} it sets both bits {shown}")
    return found


def open_locked(path, flags, lock):
    if not stat.S_ISREG(os.stat(path).st_mode):
        raise OSError(f"{path}: not a regular file")
    fd = os.open(path, flags | os.O_NONBLOCK | os.O_NOCTTY | os.O_CLOEXEC)
    fcntl.lockf(fd, lock)
    return fd


def read_record(fd):
    data = os.pread(fd, SIZE, 0)
    return list(RECORD.unpack(data.ljust(SIZE, b"\0")))


def show(paths):
    status = 0
    objects = []
    for path in paths:
        try:
            fd = open_locked(path, os.O_RDONLY, fcntl.LOCK_SH)
            try:
                record = read_record(fd)
            finally:
                os.close(fd)
        except OSError as error:
            print(f"hdr_script.py: {error}", file=sys.stderr)
            status = 1
            continue
        fields = {key: bool(record[offset] & mask) if mask else record[offset] for key, offset, mask in FIELDS}
        objects.append(json.dumps({"file": path, "fields": fields, "notes": notes(record)}, ensure_ascii=False))
    sys.stdout.write("[\n" + ",\n".join(objects) + "\n]\n" if objects else "[]\n")
    return status


def set_value(change, paths):
    key, _, text = change.partition("=")
    offset, mask = BY_KEY[key]
    value = {"on": 1, "true": 1, "off": 0, "false": 0}[text.lower()] if mask else int(text)
    status = 0
    for path in paths:
        try:
            fd = open_locked(path, os.O_RDWR, fcntl.LOCK_EX)
            try:
                record = read_record(fd)
                before = RECORD.pack(*record)
                if mask:
                    record[offset] = record[offset] | mask if value else record[offset] & ~mask
                    if key in PAIRS:
                        pair_offset, pair_mask = PAIRS[key]
                        record[pair_offset] = record[pair_offset] | pair_mask if value else record[pair_offset] & ~pair_mask
                else:
                    record[offset] = value
                after = RECORD.pack(*record)
                if after != before:
                    os.pwrite(fd, after, 0)
            finally:
                os.close(fd)
        except OSError as error:
            print(f"hdr_script.py: {error}", file=sys.stderr)
            status = 1
    os.sync()
    return status


def main(argv):
    if len(argv) >= 2 and argv[1] == "show":
        return show(argv[2:])
    if len(argv) >= 3 and argv[1] == "set":
        return set_value(argv[2], argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
