"""Prints scripts/bench's table from Google Benchmark's JSON results.

A benchmark with a goal reports it as counters (bench/Goal.h): "measure_<unit>", optionally
"baseline_<unit>" and "ratio", and "goal_max" or "goal_min". The ratio is judged where there
is one, the measure otherwise or where "goal_on_measure" is set. Repeated benchmarks are read from their median.
Exit code 1 when a benchmark failed, or when a goal is missed and the run is not short.
"""
import json
import sys


def number(value):
    if value is None:
        return "-"
    if value == 0:
        return "0"
    magnitude = abs(value)
    if magnitude >= 100:
        return f"{value:,.0f}"
    if magnitude >= 10:
        return f"{value:.1f}"
    return f"{value:.3g}" if magnitude < 1 else f"{value:.2f}"


def rows(results):
    seen = {}
    for b in results["benchmarks"]:
        aggregate = b.get("aggregate_name")
        if b.get("run_type") == "aggregate" and aggregate != "median":
            continue
        name = b.get("run_name", b["name"])
        if name in seen and aggregate != "median":
            continue  # repetitions without aggregates: the first stands for them
        seen[name] = b
    return list(seen.values())


def describe(b):
    name = b.get("run_name", b["name"])
    for suffix in ("/manual_time", "/real_time"):
        name = name.replace(suffix, "")
    name = "/".join(part for part in name.split("/") if not part.startswith(("iterations:", "repeats:")))
    label = b.get("label")
    return f"{name} ({label})" if label else name


def judge(b):
    """Answers (measure, baseline, ratio, goal, met) as texts and the verdict (True/False/None)."""
    if b.get("error_occurred"):
        return ("-", "-", "-", "-", "FAILED: " + b.get("error_message", "")), False
    unit = next((k[len("measure_"):] for k in b if k.startswith("measure_")), None)
    if unit is None:
        time = f"{number(b['real_time'])} {b.get('time_unit', 'ns')}"
        return (time, "-", "-", "none", ""), None
    measure = b["measure_" + unit]
    baseline = b.get("baseline_" + unit)
    ratio = b.get("ratio") if baseline is not None else None
    on_measure = ratio is None or b.get("goal_on_measure")
    judged = measure if on_measure else ratio
    suffix = f" {unit}" if on_measure else "x"
    if "goal_max" in b:
        goal, met = f"<= {number(b['goal_max'])}{suffix}", judged <= b["goal_max"]
    else:
        goal, met = f">= {number(b['goal_min'])}{suffix}", judged >= b["goal_min"]
    texts = (f"{number(measure)} {unit}", f"{number(baseline)} {unit}" if baseline is not None else "-",
             f"{ratio:.2f}x" if ratio is not None else "-", goal, "met" if met else "NOT MET")
    return texts, met


def main():
    results = json.load(open(sys.argv[1]))
    short = sys.argv[2] == "1"
    table = [("benchmark", "measure", "baseline", "ratio", "goal", "met")]
    failed = missed = goals = 0
    for b in rows(results):
        texts, met = judge(b)
        if texts[-1].startswith("FAILED"):
            failed += 1
        elif met is not None:
            goals += 1
            missed += not met
        if short and met is not None and not texts[-1].startswith("FAILED"):
            texts = texts[:-1] + ("(short run)",)
        table.append((describe(b),) + texts)
    widths = [max(len(row[i]) for row in table) for i in range(len(table[0]))]
    for row in table:
        print("  ".join(cell.ljust(widths[i]) if i in (0, 5) else cell.rjust(widths[i])
                        for i, cell in enumerate(row)).rstrip())
    if short:
        print(f"\n{len(table) - 1} benchmarks ran, {failed} failed; a short run judges no goal")
    else:
        print(f"\n{goals - missed} of {goals} goals met; {failed} benchmarks failed")
    sys.exit(1 if failed or (missed and not short) else 0)


if __name__ == "__main__":
    main()
