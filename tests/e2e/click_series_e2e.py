"""Double and triple clicks on every button of a program, on a real X server with openbox (which
centres each window) or with no window manager at all (every window at the same corner).

The first click of a series moves on, and the next window may then lie under the pointer; the
rest of the series must not act on it. Each row plays a whole run with its kind of series on every
button and checks that every form is seen in turn, that each form shown in the middle of a series
looks as it does when reached by a single click (so no stray press chose an option or pressed a
button), and that the score or verdict is the right one.

    python3 click_series_e2e.py wordquiz|tallyquiz openbox|bare PROGRAM SCREENSHOT_DIR
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tallyquiz_e2e  # noqa: E402
import wordquiz_e2e  # noqa: E402
from desktop import Desktop, Failure, main  # noqa: E402

# (row, presses in the series, milliseconds from one press to the next); the single click comes
# first: it shows how each form looks when nothing strays onto it.
SERIES = [
    ("single click", 1, 0),
    ("double click, 120 ms", 2, 120),
    ("double click, 300 ms", 2, 300),
    ("triple click, 120 ms", 3, 120),
    ("triple click, 300 ms", 3, 300),
]

# Long enough for the last press of a series and whatever it could set off.
SETTLE = 0.7


def settled_on(desktop, title, row, after):
    """After the series has had its time, the one window shown must still be this one."""
    time.sleep(SETTLE)
    shown = desktop.only_window()
    if shown.title != title:
        raise Failure(f"{row} on {after}: {shown.title!r} shows, not {title!r}; a stray press moved on")
    return shown


def looks_as_reached_by_one_click(desktop, form, name, row, reference):
    """The form as shown after the series, the pointer parked off it, against the single-click run."""
    pixels = desktop.unhovered_pixels(form)
    if name not in reference:
        reference[name] = pixels
        desktop.screenshot(form, f"{name}_after_one_click")
    elif pixels != reference[name]:
        shot = desktop.screenshot(form, f"{name}_after_{row.replace(' ', '_').replace(',', '')}")
        raise Failure(f"{row}: {form.title!r} does not look as after a single click (see {shot} and "
                      f"{name}_after_one_click.png); a stray press chose or pressed something")


# wordquiz: right on questions 1, 3 and 5 only. The others stay unanswered, so that a stray press
# choosing their right answer would raise the score as well.
WORDQUIZ_ANSWERS = {"form2": 1, "form4": 3, "form6": 1}
WORDQUIZ_SCORE = 3


def wordquiz_run(desktop, program, row, clicks, gap, reference):
    centre = wordquiz_e2e.centre
    desktop.start(program)
    previous = None
    for name, title, command, options in wordquiz_e2e.FORMS:
        form = desktop.wait_for_window(title)
        if previous:
            form = settled_on(desktop, title, row, previous)
            looks_as_reached_by_one_click(desktop, form, name, row, reference)
        if name in WORDQUIZ_ANSWERS:
            desktop.click(form, *centre(options[WORDQUIZ_ANSWERS[name] - 1]))
        desktop.click_series(form, *centre(command), clicks, gap)
        previous = title
    desktop.wait_for_window(wordquiz_e2e.RESULT_TITLE)
    box = settled_on(desktop, wordquiz_e2e.RESULT_TITLE, row, previous)
    wordquiz_e2e.check_score(desktop, box, WORDQUIZ_SCORE, f"{row}: ")
    # A stray press on the desktop beside the box may have taken the focus from it (the window
    # manager's doing); a click on its blank corner gives the keyboard back to it.
    desktop.click(box, 4, 4)
    desktop.wait_for_keyboard(box)
    desktop.key("Return")
    status = desktop.wait_exit()
    if status != 0:
        raise Failure(f"{row}: wordquiz exited with status {status} after OK{desktop.exit_note()}")


# tallyquiz: the rows take turns at the three verdicts (question, column) clicks as the pupil
# gives them; see tallyquiz_e2e for the ties and changed answers.
SQUARE, CIRCLE, TRIANGLE = tallyquiz_e2e.SQUARE, tallyquiz_e2e.CIRCLE, tallyquiz_e2e.TRIANGLE
TALLYQUIZ_PLANS = [
    ([(1, SQUARE), (2, SQUARE), (3, SQUARE), (4, SQUARE), (5, CIRCLE), (6, CIRCLE), (7, CIRCLE), (8, CIRCLE),
      (9, TRIANGLE), (10, TRIANGLE)], "Form3"),
    ([(1, CIRCLE), (2, CIRCLE), (3, CIRCLE), (4, CIRCLE), (5, SQUARE), (6, SQUARE), (7, TRIANGLE), (8, TRIANGLE),
      (9, CIRCLE), (10, SQUARE)], "Form4"),
    ([(1, TRIANGLE), (2, TRIANGLE), (3, TRIANGLE), (4, TRIANGLE), (5, SQUARE), (6, CIRCLE), (7, SQUARE),
      (8, TRIANGLE), (9, CIRCLE), (10, TRIANGLE)], "Form5"),
]


def tallyquiz_run(desktop, program, row, clicks, gap, reference, plan):
    answers, verdict = plan
    desktop.start(program)
    title = desktop.wait_for_window(tallyquiz_e2e.TITLE)
    desktop.click_series(title, *tallyquiz_e2e.NEXT_BUTTON, clicks, gap)
    desktop.wait_for_window(tallyquiz_e2e.QUESTIONNAIRE)
    form = settled_on(desktop, tallyquiz_e2e.QUESTIONNAIRE, row, tallyquiz_e2e.TITLE)
    looks_as_reached_by_one_click(desktop, form, "questionnaire", row, reference)
    for question, column in answers:
        desktop.click(form, *tallyquiz_e2e.option_centre(question, column))
    desktop.click_series(form, *tallyquiz_e2e.RESULT_BUTTON, clicks, gap)
    desktop.wait_for_window(verdict)
    shown = settled_on(desktop, verdict, row, tallyquiz_e2e.QUESTIONNAIRE)
    desktop.click_series(shown, *tallyquiz_e2e.EXIT_BUTTON[verdict], clicks, gap)
    status = desktop.wait_exit()
    if status != 0:
        raise Failure(f"{row}: \"Выход\" on {verdict} ended tallyquiz with status {status}, not 0")


def scenario():
    if len(sys.argv) != 5 or sys.argv[1] not in ("wordquiz", "tallyquiz") or sys.argv[2] not in ("openbox", "bare"):
        sys.exit(f"usage: {sys.argv[0]} wordquiz|tallyquiz openbox|bare PROGRAM SCREENSHOT_DIR")
    name, desk, program, screenshots = sys.argv[1:]
    screenshots = os.path.join(screenshots, f"{name}_click_series_{desk}")
    reference = {}
    for index, (row, clicks, gap) in enumerate(SERIES):
        with Desktop(screenshots, window_manager=desk == "openbox") as desktop:
            if name == "wordquiz":
                wordquiz_run(desktop, program, row, clicks, gap, reference)
            else:
                tallyquiz_run(desktop, program, row, clicks, gap, reference,
                              TALLYQUIZ_PLANS[index % len(TALLYQUIZ_PLANS)])
        print(f"{name}, {desk}, {row}: passed")


if __name__ == "__main__":
    main(scenario)
