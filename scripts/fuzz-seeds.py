#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora (fuzz/corpus/<target>) from the tests' fixtures: the literal texts
of the reader tests, the demo's configuration files, small archives and LZMA files made here, and the
regression inputs of the faults the fuzzing found. Run it from anywhere; it rewrites the seed folders."""
import ast
import hashlib
import io
import lzma
import os
import re
import struct
import zipfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
MAX_SEEDS = 40


def literals(path, pattern):
    """C++ string literals in the test file that `pattern` (one group: the literal) finds."""
    text = open(os.path.join(ROOT, path), encoding="utf-8").read()
    found = []
    for m in re.finditer(pattern, text, re.S):
        lit = m.group(1)
        if lit.startswith('R"('):
            found.append(lit[3:-2])
        else:
            try:
                found.append(ast.literal_eval(lit))
            except (ValueError, SyntaxError):
                pass
    return found


def save(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def seeds(target, items):
    unique = []
    for item in items:
        if item not in unique:
            unique.append(item)
    for item in unique[:MAX_SEEDS]:
        data = item.encode("utf-8") if isinstance(item, str) else item
        save(target, "seed-" + hashlib.sha1(data).hexdigest()[:12], data)


def demo(path):
    return open(os.path.join(ROOT, "examples/demo", path), encoding="utf-8").read()


def raw_zip(entries, utf8=True):
    """Stored entries written byte by byte: (name, content, declared uncompressed size or None, crc or None);
    names are flagged as UTF-8 unless `utf8` is false (then they are CP437 bytes, given as bytes)."""
    local, central = b"", b""
    flags = 0x0800 if utf8 else 0
    for name, content, declared, crc in entries:
        name = name.encode("utf-8") if isinstance(name, str) else name
        crc = zlib.crc32(content) if crc is None else crc
        size = len(content) if declared is None else declared
        offset = len(local)
        held = len(content)
        local += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, flags, 0, 0, 0x21, crc, held, size, len(name), 0)
        local += name + content
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x0314, 20, flags, 0, 0, 0x21, crc, held, size,
                               len(name), 0, 0, 0, 0, 0o100644 << 16, offset)
        central += name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central), len(local), 0)
    return local + central + end


def zip_of(files, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, text in files:
            z.writestr(zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0)), text, compress_type=method)
    return out.getvalue()


def lua_text():
    items = literals("tests/Tools/LuaTextReaderTest.cpp", r'LuaTextReader\(((?:R"\(.*?\)")|(?:"(?:[^"\\]|\\.)*"))\)')
    items += literals("tests/Tools/LuaLexerTest.cpp", r'LuaLexer\(((?:R"\(.*?\)")|(?:"(?:[^"\\]|\\.)*"))')
    items.append('{name = "apple", weight = 1.5, counts = {1, 2, 3}, prices = {a = 1.0}, fruit = Orrin.LuaTest.Fruit.Pear, id = 7}')
    items.append('{[1] = {name = "x", id = 1}, [2] = {name = "y", counts = {}}}')
    items.append("{[5] = {Orrin.LuaTest.Fruit.Plum}, [-1] = {}}")
    seeds("lua_text", items)


def json():
    items = literals("tests/Foundation/JsonTest.cpp", r'(R"\(.*?\)")')
    items += literals("tests/Foundation/DbaseTest.cpp", r'(R"\(.*?\)")')
    items += [demo("server/server.json"), demo("server/notice.json"), demo("package/assets/assets/app.json")]
    seeds("json", items)


def csv():
    items = literals("tests/Tools/CsvTest.cpp", r'\{\s*("(?:[^"\\]|\\.)*")\s*,\s*\{')
    items += [b"\xef\xbb\xbfa,b\n", b"\xff\xfea\x00,\x00-N\n\x00", "id,name\n1,\"a, b\"\n2,\"x\"\"y\"\n"]
    seeds("csv", items)


CONTENT_TYPES = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/'
                 'content-types"><Default Extension="xml" ContentType="application/xml"/></Types>')
RELS = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="xl/workbook.xml"/></Relationships>')
NS = ('xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')


def workbook_rels(sheets, strings=True):
    rels = "".join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                   'relationships/worksheet" Target="%s"/>' % (i + 1, target) for i, target in enumerate(sheets))
    if strings:
        rels += ('<Relationship Id="rS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
                 'sharedStrings" Target="sharedStrings.xml"/>')
    return '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>' % rels


def workbook(count):
    sheets = "".join('<sheet name="S%d" sheetId="%d" r:id="rId%d"/>' % (i, i + 1, i + 1) for i in range(count))
    return "<workbook %s><sheets>%s</sheets></workbook>" % (NS, sheets)


SHEET = ('<worksheet %s><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>2.50</v></c>'
         '<c r="C1" t="b"><v>1</v></c></row><row r="3"><c r="B3" t="inlineStr"><is><t>x_x000D_y</t></is></c>'
         '</row></sheetData></worksheet>' % NS)
STRINGS = '<sst %s><si><t>a</t></si><si><r><t>b</t></r><r><t>c</t></r></si></sst>' % NS


def xlsx_bytes(sheet_count=1, sheet_targets=None, sheet=SHEET):
    targets = sheet_targets or ["worksheets/sheet%d.xml" % (i + 1) for i in range(sheet_count)]
    files = [("[Content_Types].xml", CONTENT_TYPES), ("_rels/.rels", RELS), ("xl/workbook.xml", workbook(len(targets))),
             ("xl/_rels/workbook.xml.rels", workbook_rels(targets)), ("xl/sharedStrings.xml", STRINGS)]
    for target in dict.fromkeys(targets):
        files.append(("xl/" + target, sheet))
    return zip_of(files)


def xlsx():
    seeds("xlsx", [xlsx_bytes(), xlsx_bytes(2), zip_of([("xl/workbook.xml", "<workbook/>")]), b"PK\x05\x06" + b"\0" * 18])
    # One sheet part of 1,029 rows reaching column WZZ, named by eight sheets: each alone is within the cell
    # limit, all eight together are not.
    far = "".join('<row r="%d"><c r="WZZ%d"><v>1</v></c></row>' % (r, r) for r in range(1, 1030))
    bomb = "<worksheet %s><sheetData>%s</sheetData></worksheet>" % (NS, far)
    save("xlsx", "regression-one-part-eight-sheets", xlsx_bytes(sheet_targets=["worksheets/big.xml"] * 8, sheet=bomb))


def xlsx_parts():
    sep = "\n----\n"
    seeds("xlsx_parts", [sep.join([workbook(1), workbook_rels(["worksheets/sheet1.xml"]), SHEET, STRINGS]),
                         sep.join([workbook(2), workbook_rels(["worksheets/sheet1.xml"] * 2), SHEET, STRINGS]),
                         sep.join([workbook(1), workbook_rels(["/xl/worksheets/sheet1.xml"], False),
                                   '<worksheet><sheetData><row><c><v>1e308</v></c><c t="e"><v>#N/A</v></c></row>'
                                   '</sheetData></worksheet>'])])


def zips():
    seeds("zip", [zip_of([("a.txt", "hello"), ("dir/b.txt", "world"), ("dir/sub/", "")]),
                  zip_of([("script/main.lua", "return 1"), ("asset.json", '{"bundles":{},"assets":{}}')],
                         zipfile.ZIP_STORED),
                  raw_zip([("../evil", b"x", None, None)]), raw_zip([("a/./b", b"x", None, None)]),
                  raw_zip([("a", b"file", None, None), ("a/b", b"under a file", None, None)])])
    save("zip", "regression-long-directory-name", raw_zip([("d" * 256 + "/f.txt", b"x", None, None)]))
    # 94 CP437 bytes that become 282 bytes of UTF-8, longer than a file name may be.
    save("zip", "regression-cp437-long-name", raw_zip([(b"\xb0" * 94 + b"/f.txt", b"x", None, None)], utf8=False))
    save("zip", "regression-short-entry", raw_zip([("short.txt", b"hello", 1000, zlib.crc32(b"hello"))]))
    save("zip", "regression-crc-mismatch", raw_zip([("bad.txt", b"hello", None, 0x12345678)]))
    save("zip", "regression-claims-2gib", raw_zip([("huge.bin", b"hello", 0x7FFFFFF0, zlib.crc32(b"hello"))]))


def lzmas():
    alone = lambda data: lzma.compress(data, format=lzma.FORMAT_ALONE)
    seeds("lzma", [alone(b""), alone(b"hello, lzma"), alone(zip_of([("a.txt", "patch " * 50)]))])
    # A 19-byte stream whose header asks for a 4 GiB dictionary.
    save("lzma", "regression-4gib-dictionary", bytes([0x5D]) + struct.pack("<I", 0xFFFFFFFF) + b"\xff" * 8 + b"\0" * 6)
    save("lzma", "regression-expands-past-limit", alone(b"\0" * (17 << 20)))


def config():
    seeds("config", [demo("package/assets/assets/app.json"), demo("package/assets/assets/asset.json"),
                     demo("server/server.json"), demo("patches/1.0.0_to_1.0.1/asset.json")]
          + literals("tests/FileSystem/ConfigTest.cpp", r'(R"\(\{.*?\)")'))


def version():
    seeds("version", ['1.0.0\n{"latest_version":"1.0.2","1.0.0":"1.0.1|0123456789abcdef0123456789abcdef|10",'
                      '"1.0.1":"1.0.2||20"}',
                      '1.0.0\n{"latest_version":"1.0.0"}',
                      '1.0.0\n{"latest_version":"2.0","1.0.0":"1.0.0||1"}',
                      '1.0.0\n{"latest_version":"2.0","1.0.0":"2.0|| +2147483647 "}',
                      '1.0.0\n{"latest_version":"2.0","1.0.0":"2.0|x"}'])


if __name__ == "__main__":
    for make in (lua_text, json, csv, xlsx, xlsx_parts, zips, lzmas, config, version):
        make()
