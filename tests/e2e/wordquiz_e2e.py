"""wordquiz on a real desktop: one run played with the mouse, one with the keyboard alone, and one
ended by the close box on question 3. Question 1 reached by Return shows the focus mark on its
first control at once; reached by a click, it shows none until Tab.

The first two go from the title form through the six questions to the result box and check, on the
way, every window's title, that the program shows one window at a time, and that it exits with
status 0 once the box is closed. A screenshot of every form and of the box goes to the folder
given on the command line.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, arguments, check_focus_mark, main  # noqa: E402

TITLE = "Тест \"Острые ощущения\""
RESULT_TITLE = "Конец теста"

# Per form: its title, the box (Left, Top, Width, Height in twips) of Command1, and the boxes of
# Option1..Option3 of the question forms.
FORMS = [
    ("form1", TITLE, (4080, 8160, 2655, 735), []),
    ("form2", "Вопрос 1", (4920, 8760, 2775, 735),
     [(1440, 7680, 2295, 735), (4800, 7680, 3135, 735), (8400, 7680, 3015, 735)]),
    ("form3", "Вопрос 2", (4920, 7440, 1935, 615),
     [(8280, 1560, 3135, 615), (8280, 3480, 3135, 735), (8280, 5520, 3375, 855)]),
    ("form4", "Вопрос 3", (5280, 9480, 2895, 735),
     [(480, 8400, 3375, 615), (5160, 8400, 3135, 735), (9360, 8400, 2775, 735)]),
    ("form5", "Вопрос 4", (4920, 7560, 2175, 735),
     [(6960, 1080, 4215, 735), (6960, 3000, 4215, 735), (6960, 4920, 4455, 615)]),
    ("form6", "Вопрос 5", (6240, 8400, 2775, 735),
     [(1800, 6480, 375, 495), (6480, 6600, 495, 375), (10680, 6360, 495, 615)]),
    ("form7", "Вопрос 6", (5040, 8160, 2775, 735),
     [(1440, 6480, 375, 615), (5880, 6480, 375, 495), (10680, 6600, 495, 495)]),
]


# Form2's first control in the focus order (Option1), in pixels of its client area.
FIRST_CONTROL = (96, 512, 153, 49)

# The client area of each form, in twips.
CLIENT = {"form1": (11685, 9255), "form2": (12270, 9660), "form3": (12285, 9390), "form4": (12915, 10305),
          "form5": (12990, 9360), "form6": (13215, 9465), "form7": (12885, 9360)}


def check_size(name, window):
    want = tuple(v // 15 for v in CLIENT[name])
    if (window.width, window.height) != want:
        raise Failure(f"{window.title!r} has a client area of {window.width} x {window.height} pixels, "
                      f"expected {want[0]} x {want[1]}")


def centre(box):
    left, top, width, height = (v // 15 for v in box)
    return left + width // 2, top + height // 2


def finish(desktop, shot, score):
    """The result box is the one window and reads the score; Return presses its OK, and the program
    ends with 0."""
    box = desktop.wait_for_window(RESULT_TITLE)
    desktop.screenshot(box, shot)
    check_score(desktop, box, score)
    desktop.wait_for_keyboard(box)
    desktop.key("Return")
    status = desktop.wait_exit()
    if status != 0:
        raise Failure(f"the program exited with status {status} after OK, expected 0{desktop.exit_note()}")


def check_score(desktop, box, score, row=""):
    text = desktop.read(box)
    # The score is the one number in the box.
    if "Количество" not in text or re.findall(r"\d+", text) != [str(score)]:
        raise Failure(f"{row}the result box reads {text!r}, expected the score {score}")


def play_with_the_mouse(program, screenshots):
    # The options clicked on each question form, 1-based: all right but question 4, where the pupil
    # changes a right answer for a wrong one; questions 1 and 6 change a wrong answer for the right.
    choices = {"form2": [2, 1], "form3": [1], "form4": [3], "form5": [2, 3], "form6": [1], "form7": [3, 2]}
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        for name, title, command, options in FORMS:
            form = desktop.wait_for_window(title)
            check_size(name, form)
            if name == "form2":
                # Reached by a click: no focus mark, until the keyboard moves the focus.
                by_click = desktop.unhovered_pixels(form, FIRST_CONTROL)
                desktop.wait_for_keyboard(form)
                desktop.key("Tab", "shift+Tab")
                by_click_then_tab = desktop.unhovered_pixels(form, FIRST_CONTROL)
            for option in choices.get(name, []):
                desktop.click(form, *centre(options[option - 1]))
            desktop.only_window()
            desktop.screenshot(form, f"wordquiz_{name}")
            desktop.click(form, *centre(command))
        finish(desktop, "wordquiz_result", 5)
    return by_click, by_click_then_tab


def play_with_the_keyboard(program, screenshots):
    # Keys on each form once it is shown. The focus starts on the form's first control in TabIndex
    # order, and Tab and Shift+Tab walk that order, every option included; Space chooses the focused
    # option, and once an option is chosen the arrow keys move the choice within its group.
    keys = {
        "form1": ["Return"],                                                   # Command1 has the focus
        "form2": ["space", "Tab", "Tab", "Tab", "Return"],                     # Option1, right: 1
        "form3": ["Tab", "space", "Tab", "Tab", "Return"],                     # Option2, wrong: 1
        "form4": ["space", "Right", "Right", "Tab", "Return"],                 # Option1, 2, then 3, right: 2
        "form5": ["Return"],                                                   # Command1 first, no answer: 2
        "form6": ["Tab", "space", "shift+Tab", "Return"],                      # Option1, right: 3
        "form7": ["Tab", "space", "Tab", "space", "shift+Tab", "space", "Tab", "Tab", "Return"],  # right: 4
    }
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        for name, title, _, _ in FORMS:
            form = desktop.wait_for_window(title)
            desktop.wait_for_keyboard(form)
            if name == "form2":
                by_key = desktop.unhovered_pixels(form, FIRST_CONTROL)
            desktop.key(*keys[name][:-1])
            desktop.only_window()
            if name == "form7":
                desktop.screenshot(form, "wordquiz_form7_keyboard")
            desktop.key(keys[name][-1])
        finish(desktop, "wordquiz_result_keyboard", 4)
    return by_key


def close_on_question_3(program, screenshots):
    """The close box of a form's title bar ends the whole program, with status 0."""
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        for _, title, command, _ in FORMS[:3]:
            form = desktop.wait_for_window(title)
            if title == FORMS[2][1]:
                break
            desktop.click(form, *centre(command))
        desktop.click_close_box(form)
        status = desktop.wait_exit()
        if status != 0:
            raise Failure(f"closing {form.title!r} ended the program with status {status}, expected 0")


def scenario():
    program, screenshots = arguments()
    by_click, by_click_then_tab = play_with_the_mouse(program, screenshots)
    by_key = play_with_the_keyboard(program, screenshots)
    check_focus_mark("Вопрос 1", by_key, by_click, by_click_then_tab)
    close_on_question_3(program, screenshots)


if __name__ == "__main__":
    main(scenario)
