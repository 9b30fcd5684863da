#!/usr/bin/env python3
"""Runs the README's command blocks as a reader would, from the repository root.

A fenced block whose info string is `sh` holds commands; the block runs as one bash script
(stopping at the first command that fails) and must exit 0. A block that starts something
which runs until stopped (the game's window, a web server) follows an HTML comment
`<!-- until stopped, ready at: TEXT -->`: it passes once a line of its output contains TEXT,
and is then stopped. Without a display, the blocks run on a virtual one (xvfb-run). A block
whose output shows a compiler warning fails too: a newcomer's first build prints none.

Usage: tools/check_readme_commands.py [README] [--skip COMMAND]...
  --skip: a block whose text is exactly COMMAND is not run (the test suite's own command, when
          the suite runs this check).
Exit 0 when every block ran as written; 1 with the failing block and its output otherwise.
"""
import argparse
import fcntl
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNTIL_STOPPED = re.compile(r"<!--\s*until stopped, ready at:\s*(.+?)\s*-->")
WARNING = re.compile(r": warning: ")
# Two checks of one tree would build into the same folders; commands that serve on a fixed port
# wait for each other across every tree on the machine.
TREE_LOCK = os.path.join(tempfile.gettempdir(), "gate-runner-readme-" + hashlib.sha1(ROOT.encode()).hexdigest()[:12] + ".lock")
PORT_LOCK = os.path.join(tempfile.gettempdir(), "gate-runner-readme-ports.lock")


class Block:
    def __init__(self, line, text, ready):
        self.line, self.text, self.ready = line, text, ready


def command_blocks(readme):
    """Yields the `sh` blocks of a Markdown file, with the ready text of those marked."""
    blocks, ready, inside, body, start = [], None, None, [], 0
    for number, line in enumerate(open(readme, encoding="utf-8"), 1):
        stripped = line.strip()
        if inside is None:
            fence = re.match(r"^```\s*(\S*)", stripped)
            if fence:
                inside, body, start = fence.group(1), [], number
                continue
            marker = UNTIL_STOPPED.search(stripped)
            if marker:
                ready = marker.group(1)
            elif stripped:
                ready = None
        elif stripped.startswith("```"):
            if inside == "sh":
                blocks.append(Block(start, "".join(body), ready))
            inside, ready = None, None
        else:
            body.append(line)
    if inside is not None:
        raise SystemExit(f"{readme}:{start}: a code block that is never closed")
    return blocks


def run(block):
    """Runs a block, echoing its output; returns (ok, output lines, how it ended)."""
    process = subprocess.Popen(["bash", "-euo", "pipefail", "-c", block.text], cwd=ROOT,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               start_new_session=True)
    output = []
    try:
        for line in process.stdout:
            print("  " + line, end="", flush=True)
            output.append(line)
            if block.ready and block.ready in line:
                return True, output, "ready"
        process.wait()
        if block.ready:
            return False, output, f"exit {process.returncode} before '{block.ready}'"
        return process.returncode == 0, output, f"exit {process.returncode}"
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def run_block(block):
    if not block.ready:
        return run(block)
    with open(PORT_LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return run(block)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("readme", nargs="?", default=os.path.join(ROOT, "README.md"))
    parser.add_argument("--skip", action="append", default=[])
    args = parser.parse_args()

    if not os.environ.get("DISPLAY") and shutil.which("xvfb-run") and not os.environ.get("GR_README_XVFB"):
        os.environ["GR_README_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", sys.executable, *sys.argv])

    lock = open(TREE_LOCK, "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    blocks = command_blocks(args.readme)
    if not blocks:
        print(f"{args.readme}: no command blocks")
        return 1
    for block in blocks:
        where = f"{os.path.relpath(args.readme, ROOT)}:{block.line}"
        if block.text.strip() in args.skip:
            print(f"skipped {where}: {block.text.strip()}")
            continue
        print(f"running {where}:\n{block.text}", end="", flush=True)
        ok, output, how = run_block(block)
        warnings = [line for line in output if WARNING.search(line)]
        if ok and warnings:
            ok, how = False, f"{len(warnings)} compiler warnings"
        if not ok:
            print(f"FAILED {where} ({how})")
            return 1
        print(f"ok {where} ({how})", flush=True)
    print(f"every command block of {os.path.relpath(args.readme, ROOT)} ran as written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
