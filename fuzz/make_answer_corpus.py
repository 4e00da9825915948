#!/usr/bin/env python3
"""Writes the answer fuzz target's seeds: every answer and push of the sample
scenario (its login, its commands' replies and its timers), one file each,
as "<code>\n<params JSON>"; and answer.dict beside the folder, the keys the
answers use as quoted JSON strings, for the mutations.
Usage: make_answer_corpus.py [SCENARIO] [FOLDER]"""
import hashlib
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
scenario_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "server", "scenario.json")
folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "corpus_answer")

with open(scenario_path, encoding="utf-8") as f:
    scenario = json.load(f)

def items(entry):
    return [i for i in entry.get("reply", []) if isinstance(i, dict) and "cmd" in i]

answers = items(scenario.get("login", {}))
for code, entry in scenario.get("commands", {}).items():
    if not code.startswith("_") and isinstance(entry, dict):
        answers += items(entry)
answers += [t for t in scenario.get("timers", []) if isinstance(t, dict) and "cmd" in t]

os.makedirs(folder, exist_ok=True)
for name in os.listdir(folder):
    os.remove(os.path.join(folder, name))
seen = set()
for answer in answers:
    text = answer["cmd"] + "\n" + json.dumps(answer.get("params", {}), ensure_ascii=False, separators=(",", ":"))
    data = text.encode("utf-8")
    digest = hashlib.sha1(data).hexdigest()[:12]
    if digest in seen:
        continue
    seen.add(digest)
    with open(os.path.join(folder, answer["cmd"] + "-" + digest), "wb") as f:
        f.write(data)

keys = set()
def collect(value):
    if isinstance(value, dict):
        for key, inner in value.items():
            keys.add(key)
            collect(inner)
    elif isinstance(value, list):
        for inner in value:
            collect(inner)
for answer in answers:
    collect(answer.get("params", {}))
dictionary = os.path.join(os.path.dirname(os.path.abspath(folder)), "answer.dict")
with open(dictionary, "w", encoding="utf-8") as f:
    f.write("# Keys of the sample scenario's answers (made by make_answer_corpus.py).\n")
    for key in sorted(keys):
        quoted = json.dumps(key, ensure_ascii=True)
        f.write("\"" + quoted.replace("\\", "\\\\").replace("\"", "\\\"") + "\"\n")
print(f"{len(seen)} seeds in {folder}, {len(keys)} keys in {dictionary}")
