"""tallyquiz on a real desktop: real clicks through the title form and the questionnaire to each of
the three verdict forms, one window at a time, and "Выход" or the close box ending the program
with status 0; and the questionnaire's focus mark, shown at once when it is reached by Return.
Screenshots of every form are kept in the screenshots folder.

    python3 tallyquiz_e2e.py PATH/TO/tallyquiz SCREENSHOT_DIR
"""

from desktop import Desktop, Failure, arguments, check_focus_mark, main

TITLE = "Тест \"Проверь свою смелость\""
QUESTIONNAIRE = "Testez-vous:"

SQUARE, CIRCLE, TRIANGLE = 0, 1, 2

# Per question: its frame's top and, left to right, each option's (left, top, height), in pixels
# (the frames stand 16 pixels from the form's left edge; the options are 17 pixels wide).
QUESTIONS = {
    1: (8, [(96, 40, 17), (232, 40, 17), (360, 40, 17)]),
    2: (80, [(80, 40, 17), (216, 40, 17), (352, 32, 25)]),
    3: (152, [(72, 40, 17), (216, 40, 17), (344, 40, 17)]),
    4: (216, [(72, 32, 17), (208, 32, 17), (328, 32, 17)]),
    5: (280, [(64, 40, 17), (200, 40, 17), (336, 32, 17)]),
    6: (344, [(32, 40, 17), (192, 40, 17), (352, 40, 17)]),
    7: (424, [(56, 40, 17), (176, 40, 17), (328, 40, 25)]),
    8: (504, [(56, 48, 17), (184, 40, 17), (336, 40, 17)]),
    9: (592, [(64, 32, 25), (184, 32, 17), (336, 32, 17)]),
    10: (672, [(80, 48, 17), (192, 40, 25), (336, 40, 17)]),
}

NEXT_BUTTON = (396, 460)    # "ДАЛЕЕ" on the title form
RESULT_BUTTON = (716, 480)  # "РЕЗУЛЬТАТ", the upright bar right of the frames
EXIT_BUTTON = {"Form3": (220, 172), "Form4": (232, 172), "Form5": (264, 200)}  # "Выход"


def option_centre(question, column):
    frame_top, options = QUESTIONS[question]
    left, top, height = options[column]
    return 16 + left + 8, frame_top + top + height // 2


def run(desktop, program, answers, verdict, keys_first=(), shots=False):
    """One run: answers are (question, column) clicks in order; keys_first are typed on the
    questionnaire before them. Ends on the verdict form's "Выход"."""
    desktop.start(program)
    title = desktop.wait_for_window(TITLE)
    if shots:
        desktop.screenshot(title, "tallyquiz_form1")
    desktop.click(title, *NEXT_BUTTON)
    form = desktop.wait_for_window(QUESTIONNAIRE)
    if shots:
        desktop.screenshot(form, "tallyquiz_form2")
    desktop.wait_for_keyboard(form)
    desktop.key(*keys_first)
    for question, column in answers:
        desktop.click(form, *option_centre(question, column))
    desktop.screenshot(form, f"tallyquiz_form2_for_{verdict.lower()}")
    desktop.click(form, *RESULT_BUTTON)
    shown = desktop.wait_for_window(verdict)
    desktop.screenshot(shown, f"tallyquiz_{verdict.lower()}")
    desktop.click(shown, *EXIT_BUTTON[verdict])
    status = desktop.wait_exit()
    if status != 0:
        raise Failure(f"\"Выход\" on {verdict} ended tallyquiz with status {status}, not 0")
    print(f"run to {verdict}: passed")


# Question 1's square, the questionnaire's first control in the focus order: its box in pixels.
FIRST_CONTROL = (16 + 96, 8 + 40, 17, 17)


def focus_mark_on_arrival(program, screenshots):
    """The questionnaire reached by Return shows the focus mark on its first control at once;
    reached by a click, none until Tab and Shift+Tab."""
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        title = desktop.wait_for_window(TITLE)
        desktop.wait_for_keyboard(title)
        desktop.key("Return")
        form = desktop.wait_for_window(QUESTIONNAIRE)
        desktop.wait_for_keyboard(form)
        by_key = desktop.unhovered_pixels(form, FIRST_CONTROL)
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        desktop.click(desktop.wait_for_window(TITLE), *NEXT_BUTTON)
        form = desktop.wait_for_window(QUESTIONNAIRE)
        by_click = desktop.unhovered_pixels(form, FIRST_CONTROL)
        desktop.wait_for_keyboard(form)
        desktop.key("Tab", "shift+Tab")
        by_click_then_tab = desktop.unhovered_pixels(form, FIRST_CONTROL)
    check_focus_mark(QUESTIONNAIRE, by_key, by_click, by_click_then_tab)
    print("focus mark on arrival: passed")


def scenario():
    program, screenshots = arguments()
    focus_mark_on_arrival(program, screenshots)

    # Four squares, four circles, two triangles: a tie that squares win. Question 1 is first
    # answered with a circle, then changed to a square; counted twice, circles would lead.
    with Desktop(screenshots) as desktop:
        run(desktop, program,
            [(1, CIRCLE), (1, SQUARE), (2, SQUARE), (3, SQUARE), (4, SQUARE), (5, CIRCLE), (6, CIRCLE),
             (7, CIRCLE), (8, CIRCLE), (9, TRIANGLE), (10, TRIANGLE)],
            "Form3", shots=True)

    # Question 1 by the keyboard (Space chooses the focused left option, Right moves the choice to
    # the circle), then five circles, three squares and two triangles in all.
    with Desktop(screenshots) as desktop:
        run(desktop, program,
            [(2, CIRCLE), (3, CIRCLE), (4, CIRCLE), (5, SQUARE), (6, SQUARE), (7, TRIANGLE),
             (8, TRIANGLE), (9, CIRCLE), (10, SQUARE)],
            "Form4", keys_first=("space", "Right"))

    # Six triangles, two squares, two circles; questions 10 and 5 change their answer on the way.
    with Desktop(screenshots) as desktop:
        run(desktop, program,
            [(1, TRIANGLE), (2, TRIANGLE), (3, TRIANGLE), (4, TRIANGLE), (5, SQUARE), (6, CIRCLE),
             (7, SQUARE), (8, TRIANGLE), (9, CIRCLE), (10, TRIANGLE), (10, SQUARE), (5, TRIANGLE)],
            "Form5")

    # The close box of the questionnaire ends the program too, with status 0.
    with Desktop(screenshots) as desktop:
        desktop.start(program)
        desktop.click(desktop.wait_for_window(TITLE), *NEXT_BUTTON)
        form = desktop.wait_for_window(QUESTIONNAIRE)
        desktop.click_close_box(form)
        status = desktop.wait_exit()
        if status != 0:
            raise Failure(f"closing {QUESTIONNAIRE!r} ended tallyquiz with status {status}, not 0")
        print("close box: passed")


if __name__ == "__main__":
    main(scenario)
