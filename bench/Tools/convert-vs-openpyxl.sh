#!/usr/bin/env bash
# `orrin-tools convert` of a 50,000-row workbook to JSON against openpyxl's read-only load and json.dump of
# the same rows, each a whole process as a build runs it, repeated by hyperfine; prints the ratio of the
# mean times (the target is 0.2 or below).
#   bench/Tools/convert-vs-openpyxl.sh [path/to/orrin-tools]
set -euo pipefail
cd "$(dirname "$0")/../.."

tools=${1:-build/release/bin/orrin-tools}
rows=${ORRIN_BENCH_ROWS:-50000}
python=/usr/bin/python3 # Debian's, where python3-openpyxl installs
for need in "$tools" hyperfine "$python"; do
    command -v "$need" >/dev/null || { echo "convert-vs-openpyxl: $need is missing" >&2; exit 1; }
done
"$python" -c 'import openpyxl' || { echo "convert-vs-openpyxl: python3-openpyxl is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A table as designers keep one: a map keyed by an int column, with text, numbers, booleans and dates.
"$python" - "$work/table.xlsx" "$rows" <<'PY'
import datetime, sys, openpyxl
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("items")
ws.append(['{"format":"map","key":"id"}'])
ws.append(["int", "string", "float", "bool", "string", "auto"])
ws.append(["id", "name", "weight", "ok", "when", "note"])
start = datetime.datetime(2024, 1, 5, 9, 3, 7)
for i in range(int(sys.argv[2])):
    ws.append([i, "item_%d" % i, i * 0.25, i % 3 == 0, start + datetime.timedelta(hours=i), "note %d" % (i % 97)])
wb.save(sys.argv[1])
PY

cat > "$work/openpyxl_dump.py" <<'PY'
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]
rows = [list(r) for r in ws.iter_rows(values_only=True)]
with open(sys.argv[2], "w") as f:
    json.dump(rows, f, default=str)
PY

hyperfine --warmup 1 --runs "${ORRIN_BENCH_RUNS:-10}" --export-json "$work/times.json" \
    -n orrin-tools "$tools convert $work/table.xlsx $work/ours.json" \
    -n openpyxl "$python $work/openpyxl_dump.py $work/table.xlsx $work/theirs.json"

"$python" - "$work/times.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
ours, theirs = r["orrin-tools"], r["openpyxl"]
print("convert-vs-openpyxl: orrin-tools %.3f s (min %.3f), openpyxl %.3f s (min %.3f), ratio %.3fx (target <= 0.2x)"
      % (ours["mean"], ours["min"], theirs["mean"], theirs["min"], ours["mean"] / theirs["mean"]))
PY
