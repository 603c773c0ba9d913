#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a build's tests once more on an emulated processor of another
generation (qemu-user), so that a result that depends on the processor's
instruction sets (Qt's blending and pixel conversions, the C library's
mathematical functions) fails here and not first on a newcomer's machine.

    run_on_emulated_processor.py BUILD_DIR CPU_MODEL [JOBS]

Every test that CTest knows in BUILD_DIR runs, with its own environment and
working directory, except those labelled child-processes: qemu-user cannot
start a child process for them. Prints one line per test and exits 1 when
any test failed.
"""
import concurrent.futures
import json
import os
import subprocess
import sys

CHILD_PROCESS_LABEL = "child-processes"
# Emulation is ten to twenty times slower than the processor itself.
TIMEOUT_SECONDS = 900


def test_list(build_dir):
    shown = subprocess.run(
        ["ctest", "--show-only=json-v1", "-LE", CHILD_PROCESS_LABEL],
        cwd=build_dir, check=True, capture_output=True, text=True)
    return json.loads(shown.stdout)["tests"]


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def run_one(test, cpu_model, build_dir):
    props = properties(test)
    environment = dict(os.environ)
    for assignment in props.get("ENVIRONMENT", []):
        name, _, value = assignment.partition("=")
        environment[name] = value
    command = ["qemu-x86_64", "-cpu", cpu_model] + test["command"]
    try:
        finished = subprocess.run(
            command, cwd=props.get("WORKING_DIRECTORY", build_dir), env=environment,
            stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return test["name"], False, f"timed out after {TIMEOUT_SECONDS} s"
    output = (finished.stdout + finished.stderr).decode("utf-8", "backslashreplace")
    return test["name"], finished.returncode == 0, output


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build_dir, cpu_model = sys.argv[1], sys.argv[2]
    jobs = int(sys.argv[3]) if len(sys.argv) == 4 else os.cpu_count()
    tests = test_list(build_dir)
    if not tests:
        sys.exit(f"no tests found in {build_dir}")
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = [pool.submit(run_one, test, cpu_model, build_dir) for test in tests]
        for run in concurrent.futures.as_completed(runs):
            name, passed, output = run.result()
            print(f"{'Passed' if passed else 'FAILED'} on {cpu_model}: {name}", flush=True)
            if not passed:
                failed.append(name)
                print(output[-6000:], flush=True)
    print(f"{cpu_model}: {len(tests) - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
