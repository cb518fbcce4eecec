#!/usr/bin/python3
"""Drives the real program through AT-SPI, as a screen reader does, and checks what it hears.

Run inside with_atspi.sh (its own X server and D-Bus session). The first argument is the
program, the second the check:
  fields    every text query at every offset and boundary of every field (the main window's
            and the measuring window's) answers in time and with the right text
  names     each field and spin button is told by its own name, values with a decimal comma
  announce  loading a profile and deleting one are announced, and the message goes again
  focus     a throw's new row is never announced as focused while the stopwatch keeps the focus,
            but as a notification
Every call to the program is bounded; a program that stops answering fails the check.
"""

import os
import shutil
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The offset queries are the ones Orca 43 and Qt 6.4 speak; their successors are not bridged.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# One query may take this long before the program counts as hung.
QUERY_MS = 2000
# What a field query may take at most on average; Qt's own answers never returned at all.
MEAN_QUERY_MS = 50
# The X key symbols of Tab, Delete and Space, sent as a user presses them.
KEY_TAB = 0xFF09
KEY_DELETE = 0xFFFF
KEY_SPACE = 0x20

FIELD_NAMES = [
    "Uhrzeit", "von wo", "Strömungsgeschw. erwartet", "Strömungsgeschw. mindestens",
    "Strömungsgeschw. höchstens", "+ Minuten", "vorgegebene Uhrzeit"
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def start(program, *arguments):
    process = subprocess.Popen([program, *arguments], stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if process.poll() is not None:
            sys.exit(f"the program ended at start with status {process.returncode}")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == process.pid:
                    frame = find(app, lambda o: o.get_role() == Atspi.Role.FRAME)
                    if frame is not None and find(frame, is_field("Uhrzeit")) is not None:
                        return process, app
            except GLib.Error:
                pass
        time.sleep(0.2)
    process.kill()
    sys.exit("the program did not appear on the accessibility bus")


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait(timeout=10)


def walk(obj):
    yield obj
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, matches):
    return next((o for o in walk(root) if matches(o)), None)


def is_field(name):
    return lambda o: o.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT) and o.get_name() == name


def fields_of(app):
    found = {}
    for name in FIELD_NAMES:
        field = find(app, is_field(name))
        if field is None:
            fail(f"no field named {name!r}")
        else:
            found[name] = field
    return found


def timed(call, *arguments):
    began = time.monotonic()
    try:
        result = call(*arguments)
    except GLib.Error as error:
        raise TimeoutError(f"{call.__name__}{arguments[1:]}: {error.message}") from error
    return result, (time.monotonic() - began) * 1000


# The reference: what each query must answer on a one-line field.
def word_starts(text):
    # A word begins with a letter or digit after something else; "716,5" and "6.5" are one
    # number, as numbers are read.
    starts = []
    for i, c in enumerate(text):
        if not c.isalnum():
            continue
        if i == 0 or not text[i - 1].isalnum():
            joined = (i >= 2 and text[i - 1] in ",." and text[i - 2].isdigit() and c.isdigit())
            if not joined:
                starts.append(i)
    return starts


def pieces(text, kind):
    """The pieces [start, end) of the text that a query of this kind walks through."""
    n = len(text)
    if kind == "char":
        bounds = list(range(n + 1))
    elif kind == "word":
        bounds = sorted({0, n, *word_starts(text)})
    else:  # sentences, lines: a field's text is one
        bounds = [0, n]
    return [(bounds[i], bounds[i + 1]) for i in range(len(bounds) - 1)] if n else []


def expected(text, kind, offset, step):
    n = len(text)
    if offset == -1:
        offset = n
    if offset < 0 or offset > n:
        return ("", -1, -1)
    walked = pieces(text, kind)
    index = next((i for i, (a, b) in enumerate(walked) if a <= offset < b), len(walked))
    if offset == n and kind != "char" and walked:
        index = len(walked) - 1
    index += step
    if index < 0:
        return ("", 0, 0)
    if index >= len(walked):
        return ("", n, n)
    a, b = walked[index]
    return (text[a:b], a, b)


KINDS = {
    Atspi.TextBoundaryType.CHAR: "char",
    Atspi.TextBoundaryType.WORD_START: "word",
    Atspi.TextBoundaryType.WORD_END: "word",
    Atspi.TextBoundaryType.SENTENCE_START: "sentence",
    Atspi.TextBoundaryType.SENTENCE_END: "sentence",
    Atspi.TextBoundaryType.LINE_START: "line",
    Atspi.TextBoundaryType.LINE_END: "line",
}
STEPS = {
    -1: Atspi.Text.get_text_before_offset,
    0: Atspi.Text.get_text_at_offset,
    +1: Atspi.Text.get_text_after_offset,
}

# Values of each field's kind: a time, a place, speeds, minutes, with and without comma.
FIELD_VALUES = {
    "Uhrzeit": ["12:31", "5", ""],
    "von wo": ["716,5", "5", "1000,0"],
    "Strömungsgeschw. erwartet": ["6,5", "12"],
    "Strömungsgeschw. mindestens": ["3,5", "0"],
    "Strömungsgeschw. höchstens": ["10,5", "7"],
    "+ Minuten": ["120", "5"],
    "vorgegebene Uhrzeit": ["9:05", "23:59"],
}


def check_field(name, field, values, tally):
    """Every query at every offset of one field; False once the program stopped answering."""
    for value in values:
        field.set_text_contents(value)
        # Through Atspi.Text: AT-SPI 2.56 (Debian 13) gives Accessible a get_text() of its own
        # that takes no offsets and hands back the text interface.
        text = Atspi.Text.get_text(field, 0, -1)
        if text != value:
            fail(f"{name}: text {text!r} after setting {value!r}")
            continue
        count = field.get_character_count()
        if count != len(value):
            fail(f"{name} {value!r}: {count} characters")
        counted = Atspi.Text.get_text(field, 0, count)
        if counted != value:
            fail(f"{name} {value!r}: text(0, count) is {counted!r}")
        # Screen readers read a text run by run of attributes: the runs must cover it.
        for offset in range(len(value)):
            _, first, last = field.get_attribute_run(offset, False)
            if not first <= offset < last:
                fail(f"{name} {value!r}: the attribute run at {offset} is {first}..{last}")
        for offset in range(-1, len(value) + 2):
            for boundary, kind in KINDS.items():
                for step, query in STEPS.items():
                    try:
                        got, took = timed(query, field, offset, boundary)
                    except TimeoutError as error:
                        fail(f"{name} {value!r}: no answer to {error}")
                        return False
                    tally[0] = max(tally[0], took)
                    tally[1] += took
                    tally[2] += 1
                    want = expected(value, kind, offset, step)
                    answer = (got.content, got.start_offset, got.end_offset)
                    if answer != want:
                        fail(f"{name} {value!r}: {query.__name__}({offset}, "
                             f"{boundary.value_nick}) gave {answer}, wants {want}")
    return True


# The measuring window's distance, a field of another window than the main one; its values
# are ones it takes, as a refused one shows a message that waits for the user.
MEASURE_FIELD = ("Strecke in m", ["50", "1000", "7"])


def check_fields(program):
    process, app = start(program)
    try:
        tally = [0.0, 0.0, 0]  # slowest, total, queries
        answering = all(
            check_field(name, field, FIELD_VALUES[name], tally)
            for name, field in fields_of(app).items())
        if answering:
            button = wait_for(lambda: app, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                              and o.get_name() == "Strömung messen", "button 'Strömung messen'")
            press(button)
            name, values = MEASURE_FIELD
            field = wait_for(lambda: app, is_field(name), f"field {name!r}")
            check_field(name, field, values, tally)
        slowest, total, queries = tally
        print(f"{queries} queries, mean {total / max(queries, 1):.2f} ms, slowest {slowest:.1f} ms")
        if queries and total / queries > MEAN_QUERY_MS:
            fail(f"the queries took {total / queries:.1f} ms on average")
        if process.poll() is not None:
            fail("the program ended during the queries")
    finally:
        stop(process)


def spoken_label(obj):
    """What a screen reader says a field is: its labels' names where it has any, its own name
    otherwise."""
    relations = [r for r in obj.get_relation_set()
                 if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
    labels = [r.get_target(i).get_name() for r in relations for i in range(r.get_n_targets())]
    return " ".join(labels) if labels else obj.get_name()


SPEEDS = [("Strömungsgeschw. erwartet", "erwartete Strömungsgeschwindigkeit", "6,5"),
          ("Strömungsgeschw. mindestens", "mindeste Strömungsgeschwindigkeit", "3,5"),
          ("Strömungsgeschw. höchstens", "maximale Strömungsgeschwindigkeit", "10,5")]


def frames_inside(app):
    """The objects inside a window that call themselves a frame: a screen reader takes a frame
    for a window of its own, so Orca's review of the window would end at its edge."""
    return [f"{o.get_role_name()} {o.get_name()!r} in {o.get_parent().get_name()!r}"
            for o in walk(app)
            if o.get_role() == Atspi.Role.FRAME and o.get_parent().get_role()
            != Atspi.Role.APPLICATION]


def check_names(program):
    process, app = start(program)
    try:
        if frames_inside(app):
            fail(f"frames inside the main window: {frames_inside(app)}")
        fields = fields_of(app)
        for name, field in fields.items():
            if spoken_label(field) != name:
                fail(f"the field {name!r} is told as {spoken_label(field)!r}")
        for field_name, spin_name, value in SPEEDS:
            fields[field_name].set_text_contents(value)
            spin = find(app, lambda o: o.get_role() == Atspi.Role.SPIN_BUTTON
                        and o.get_name() == spin_name)
            if spin is None:
                fail(f"no spin button named {spin_name!r}")
                continue
            # A screen reader reads a spin button's text where it has one, else its number.
            try:
                shown = Atspi.Text.get_text(spin, 0, -1)
            except GLib.Error:
                shown = None
            if shown != value:
                fail(f"{spin_name}: reads as {shown!r}, not {value!r}")
            number = spin.get_current_value()
            if abs(number - float(value.replace(",", "."))) > 1e-9:
                fail(f"{spin_name}: value {number}")
    finally:
        stop(process)


def pump(seconds, until):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def wait_for(root_of, matches, what, seconds=20):
    found = []

    def look():
        try:
            hit = find(root_of(), matches)
        except GLib.Error:
            hit = None
        if hit is not None:
            found.append(hit)
        return bool(found)

    if not pump(seconds, look):
        raise AssertionError(f"no {what} appeared")
    return found[0]


def listen(event_type, keep):
    """Collects keep(event) of each such event, where it is not None; returns the list and the
    listener, which must be kept for as long as it listens."""
    kept = []

    def on_event(event):
        try:
            value = keep(event)
        except GLib.Error:
            return
        if value is not None:
            kept.append(value)

    listener = Atspi.EventListener.new(on_event)
    listener.register(event_type)
    return kept, listener


def listen_notifications():
    """The names of the notifications shown from now on, and their listener."""
    return listen(
        "object:state-changed:showing",
        lambda event: event.source.get_name()
        if event.source.get_role() == Atspi.Role.NOTIFICATION and event.detail1 == 1 else None)


def press(obj):
    # A button that opens a modal dialog answers only once the dialog is closed: the press
    # counts as made when the call returns or its time is up.
    try:
        obj.get_action_iface().do_action(0)
    except GLib.Error:
        pass


def choose_and_press(app, profile, button):
    """In the open profile dialog: selects the profile in the list and presses a button."""
    listing = wait_for(lambda: app, lambda o: o.get_role() == Atspi.Role.LIST
                       and o.get_name() == "Profile", "profile list")
    item = wait_for(lambda: listing, lambda o: o.get_name() == profile, f"entry {profile!r}")
    listing.get_table_iface().add_row_selection(item.get_index_in_parent())
    target = wait_for(lambda: app, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                      and o.get_name() == button, f"button {button!r}")
    press(target)


# Two profiles, so that a load asks which one.
PROFILES = ("[Profile]\r\nDefault=1\r\nRhein=1\r\n\r\n[Default]\r\nNormal=5\r\n\r\n"
            "[Rhein]\r\nNormal=4\r\nDatum=24.12.2026\r\nZeit=9:05\r\n")


def check_announce(program):
    # A copy of the program with the profile file beside it, where the load button looks.
    folder = os.path.join(os.environ["HOME"], "program")
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy(program, copy)
    profile_file = os.path.join(folder, os.path.basename(program) + ".INI")
    with open(profile_file, "w", encoding="cp1252", newline="") as f:
        f.write(PROFILES)
    heard, listener = listen_notifications()
    process, app = start(copy)
    try:
        def tool(name):
            return find(app, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                        and o.get_name() == name)
        press(tool("Profil laden"))
        wait_for(lambda: app, lambda o: o.get_role() == Atspi.Role.LIST
                 and o.get_name() == "Profile", "profile list")
        if frames_inside(app):
            fail(f"frames inside the windows: {frames_inside(app)}")
        choose_and_press(app, "Rhein", "Ok")
        loaded = 'Profil "Rhein" vom 24.12.2026 / 9:05'
        if not pump(10, lambda: loaded in heard):
            fail(f"the load was not announced; heard {heard}")
        press(tool("Profile bearbeiten (löschen)"))
        choose_and_press(app, "Rhein", "Löschen")
        if not pump(10, lambda: 'Profil "Rhein" gelöscht' in heard):
            fail(f"the deletion was not announced; heard {heard}")
        # Some seconds later a review of the windows no longer finds the old message.
        def still_shown():
            try:
                return find(app, lambda o: o.get_role() == Atspi.Role.NOTIFICATION
                            and o.get_state_set().contains(Atspi.StateType.SHOWING))
            except GLib.Error:
                return None
        if not pump(8, lambda: still_shown() is None):
            fail(f"an announcement stays to be read: {still_shown().get_name()!r}")
        with open(profile_file, encoding="cp1252") as f:
            if "[Rhein]" in f.read():
                fail("the profile was not deleted")
    except AssertionError as error:
        fail(str(error))
    finally:
        listener.deregister("object:state-changed:showing")
        stop(process)


def check_focus(program):
    focused, listener = listen(
        "object:state-changed:focused",
        lambda event: (event.source.get_role(), event.source.get_name())
        if event.detail1 == 1 else None)
    heard, announced = listen_notifications()
    process, app = start(program)
    try:
        press(find(app, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                   and o.get_name() == "Strömung messen"))
        for _ in range(2):  # two throws: a first row, then a row after it
            for name in ("Stoppuhr starten", "Stoppuhr anhalten"):
                press(wait_for(lambda: app, lambda o, n=name: o.get_role()
                               == Atspi.Role.PUSH_BUTTON and o.get_name() == n, name))
                pump(0.3, lambda: False)
        wait_for(lambda: app, lambda o: o.get_role() == Atspi.Role.LIST_ITEM
                 and o.get_name().startswith("Wurf 2:"), "row of the second throw")
        pump(1, lambda: False)
        rows = [name for role, name in focused if role == Atspi.Role.LIST_ITEM]
        if rows:
            fail(f"rows announced as focused though the list never had the focus: {rows}")
        # The focus stays on the stopwatch, so each new row is told as a notification.
        if not pump(5, lambda: [n for n in heard if n.startswith("Wurf 2:")]):
            fail(f"the second throw's row was not announced; heard {heard}")
        # A throw of no time, as a bounced key makes it: Space twice, 30 ms apart (sent at the
        # same instant, the second did not reliably count as a press of its own). A machine too
        # busy to handle the two within 100 ms makes a row instead, and the check below is moot.
        for _ in range(2):
            Atspi.generate_keyboard_event(KEY_SPACE, None, Atspi.KeySynthType.SYM)
            time.sleep(0.03)
        no_time = pump(5, lambda: find(app, lambda o: o.get_role() == Atspi.Role.LABEL
                                       and o.get_name().startswith("Keine Zeit gemessen")))
        if not no_time:
            print("note: the two presses came more than 100 ms apart", flush=True)
        # Entered, the list names the throw a Del would remove, not only itself.
        del focused[:]
        Atspi.generate_keyboard_event(KEY_TAB, None, Atspi.KeySynthType.SYM)
        if not pump(5, lambda: [n for r, n in focused
                                if r == Atspi.Role.LIST_ITEM and n.startswith("Wurf 2:")]):
            fail(f"the list took the focus without naming its current throw: {focused}")
        if "Stoppuhr läuft" not in heard:
            fail(f"the start of the stopwatch was not announced; heard {heard}")
        # The speeds go into another window's fields: what was written there is told.
        press(find(app, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                   and o.get_name() == "Übernehmen"))
        if not pump(5, lambda: [n for n in heard if n.startswith("Übernommen: mindestens ")]):
            fail(f"taking the speeds over was not announced; heard {heard}")
        told = [n for n in heard if n.startswith("Übernommen: ")]
        if no_time and [n for n in told if "Keine Zeit" in n]:
            fail(f"taking over told of an earlier throw of no time: {told}")
        # With the last throw removed, the screen reader is told where it stands: the list,
        # not the row that is gone.
        del focused[:]
        for _ in range(3):
            Atspi.generate_keyboard_event(KEY_DELETE, None, Atspi.KeySynthType.SYM)
            pump(0.5, lambda: False)
        if not pump(3, lambda: focused and focused[-1] == (Atspi.Role.LIST, "Würfe")):
            fail(f"after the last throw was removed the focus was told as {focused}")
    except AssertionError as error:
        fail(str(error))
    finally:
        listener.deregister("object:state-changed:focused")
        announced.deregister("object:state-changed:showing")
        stop(process)


CHECKS = {"fields": check_fields, "names": check_names, "announce": check_announce,
          "focus": check_focus}

if __name__ == "__main__":
    Atspi.set_timeout(QUERY_MS, 2 * QUERY_MS)
    CHECKS[sys.argv[2]](os.path.abspath(sys.argv[1]))
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print("ok")
