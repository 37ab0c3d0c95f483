"""The game's things as a player sees them in the window: where the design puts them, and how
to find the fighter, the bullets, the banners and the sparks in a screenshot by their pictures,
and what the read-outs say by holding them against the front's own drawing of a caption.

The game runs at its own pace, so a test learns that the game has taken a click or a key from
the screen: each moves the focus, which the frame that shows the input's effect shows too."""

import math
import os
import subprocess
import time

from colours import BACK, BUTTON_TEXT, HIGHLIGHT
from game_window import COMMAND_TIMEOUT, Screenshot, TestFailure, parse_ppm

# The play area's inner area in window pixels: left, top, width, height.
FIELD_INNER = (10, 10, 349, 469)
START = (376, 408, 49, 33)
END = (376, 448, 49, 33)

# Where the fighter patrols: its row, and its first column after Load and after a lost life.
FIGHTER_TOP_TWIPS = 6120
FIGHTER_START_TWIPS = 2200
FIGHTER_STEP_TWIPS = 100
FIGHTER_TURN_TWIPS = 4200
# Bullets fall in columns of their own, from one row.
BULLET_COLUMNS_TWIPS = (2400, 2040, 960, 2880, 480, 1680, 3360, 3720, 4080, 4440, 1320, 4800, 120)
BULLET_START_TWIPS = 840
BULLET_FALL_TWIPS = 50  # each main tick of stage 1
MAIN_TICK_SECONDS = 0.1
BOSS_LEFT_TWIPS = 840
BOSS_LOWEST_TOP_TWIPS = 3000
GAME_OVER_TWIPS = (840, 2160)
# Sizes of the pictures, in pixels.
BOSS_SIZE = (234, 124)
BULLET_SIZE = (20, 20)
FIGHTER_WIDTH = 60
CLEAR_TWIPS = (840, 2280)

# A bullet cut off by the bottom of the play area counts as seen from this many rows on.
LEAST_ROWS_SEEN = 3
# Rows that rounding may add to where a bullet launched since a given time can be.
LAUNCH_ROUNDING_ROWS = 4
# The labels: the name, and the top-left corner in window pixels. The titles, then the read-outs.
SCORE_TITLE = ("Label3", (368, 16))
STAGE_TITLE = ("Label2", (368, 128))
LIVES_TITLE = ("Label1", (376, 200))
SCORE = ("Label5", (368, 64))
STAGE = ("Label6", (384, 160))
LIVES = ("Label4", (392, 232))
LIVES_COUNTS = ("3", "2", "1", "0")


def pixel_of_twip(twip):
    """Where the front draws a sprite's edge, in pixels of the play area's inner area."""
    return math.floor(twip / 15 + 0.5)


def window_x(twip):
    return FIELD_INNER[0] + pixel_of_twip(twip)


def window_y(twip):
    return FIELD_INNER[1] + pixel_of_twip(twip)


FIGHTER_ROW = window_y(FIGHTER_TOP_TWIPS)
FIGHTER_START_COLUMN = window_x(FIGHTER_START_TWIPS)
# Every column the patrol can bring the fighter to.
FIGHTER_COLUMNS = frozenset(window_x(twips)
                            for twips in range(0, FIGHTER_TURN_TWIPS + 1, FIGHTER_STEP_TWIPS))
BULLET_X = tuple(window_x(twips) for twips in BULLET_COLUMNS_TWIPS)
BULLET_START_ROW = window_y(BULLET_START_TWIPS)
BULLET_FALL_PIXELS_A_SECOND = BULLET_FALL_TWIPS / 15 / MAIN_TICK_SECONDS
BOSS_X = window_x(BOSS_LEFT_TWIPS)
# The boss drifts 30 twips a tick between these tops: always an even number of pixels.
BOSS_ROWS = frozenset(window_y(twips) for twips in range(0, BOSS_LOWEST_TOP_TWIPS + 1, 30))
BOSS_LOWEST_BOTTOM = window_y(BOSS_LOWEST_TOP_TWIPS) + BOSS_SIZE[1]
GAME_OVER_CORNER = (window_x(GAME_OVER_TWIPS[0]), window_y(GAME_OVER_TWIPS[1]))
CLEAR_CORNER = (window_x(CLEAR_TWIPS[0]), window_y(CLEAR_TWIPS[1]))
# The play area's last column, right of every bullet column and of the fighter's patrol: a
# click there gives the play area the focus and does nothing else.
EMPTY_COLUMN = FIELD_INNER[0] + FIELD_INNER[2] - 1
assert EMPTY_COLUMN >= max(max(BULLET_X) + BULLET_SIZE[0], max(FIGHTER_COLUMNS) + FIGHTER_WIDTH)
# Where a spark's corner can be, with a pixel for rounding: over the boss after a hit on it
# (up to 3000 twips right of its corner and 1000 below), and over the fighter while it is
# destroyed (600 each way).
BOSS_SPARKS_AREA = (BOSS_X - 1, min(BOSS_ROWS) - 1, pixel_of_twip(3000) + 3,
                    max(BOSS_ROWS) - min(BOSS_ROWS) + pixel_of_twip(1000) + 3)
FIGHTER_SPARKS_AREA = (FIELD_INNER[0] - 1, FIGHTER_ROW - 1, FIELD_INNER[2] + 1,
                       pixel_of_twip(600) + 3)


class Pictures:
    """The game's pictures as files hold them; sprites are drawn opaque, pixel for pixel."""

    def __init__(self, folder):
        for name in ("fighter", "bullet", "boss", "spark", "gameover", "clear", "starfield"):
            setattr(self, name, Screenshot(os.path.join(folder, f"{name}.bmp")))


def visible_part(picture, x, y):
    """The rows and columns of a picture at window (x, y) that the play area does not cut off:
    (first column, first row, width, height) of the picture, or None."""
    left, top, width, height = FIELD_INNER
    first_column, first_row = max(0, left - x), max(0, top - y)
    last_column = min(picture.width, left + width - x)
    last_row = min(picture.height, top + height - y)
    if first_column >= last_column or first_row >= last_row:
        return None
    return first_column, first_row, last_column - first_column, last_row - first_row


def row_bytes(image, x, y, width):
    start = 3 * (y * image.width + x)
    return image.pixels[start:start + 3 * width]


def shows_picture(shot, picture, x, y, rows=None):
    """Whether the window shows the picture with its top-left corner at (x, y), every pixel
    of it that the play area does not cut off (and of those only the given rows, if any)."""
    part = visible_part(picture, x, y)
    if part is None:
        return False
    column, first_row, width, height = part
    wanted = range(first_row, first_row + height) if rows is None else [
        row for row in rows if first_row <= row < first_row + height]
    return all(row_bytes(shot, x + column, y + row, width) == row_bytes(picture, column, row, width)
               for row in wanted)


def field_difference(shot, pictures, sprites):
    """Where the play area differs from the starfield with just these sprites, each a
    (picture, x, y) in window pixels, later ones in front: the first pixel that differs and
    what shows, or None where it is all as expected."""
    left, top, width, height = FIELD_INNER
    expected = [bytearray(row_bytes(pictures.starfield, 0, row, width)) for row in range(height)]
    for picture, x, y in sprites:
        part = visible_part(picture, x, y)
        if part is None:
            continue
        column, first_row, part_width, part_height = part
        for row in range(first_row, first_row + part_height):
            start = 3 * (x + column - left)
            expected[y + row - top][start:start + 3 * part_width] = row_bytes(
                picture, column, row, part_width)
    for row in range(height):
        shown = row_bytes(shot, left, top + row, width)
        if shown != expected[row]:
            column = next(i for i in range(width)
                          if shown[3 * i:3 * i + 3] != expected[row][3 * i:3 * i + 3])
            return (f"({left + column},{top + row}) differs first; the fighter shows at "
                    f"{fighter_columns(shot, pictures)}, bullets at {find_bullets(shot, pictures)}"
                    f" in {shot.path}")
    return None


def fighter_columns(shot, pictures):
    """Every window column where the fighter shows on its row (its last row is cut off)."""
    left, _, width, _ = FIELD_INNER
    return [x for x in range(left, left + width - pictures.fighter.width + 1)
            if shows_picture(shot, pictures.fighter, x, FIGHTER_ROW)]


def find_fighter(shot, pictures):
    """The fighter's window column, or None where something covers part of it."""
    found = fighter_columns(shot, pictures)
    if len(found) > 1:
        raise TestFailure(f"the fighter shows at columns {found} in {shot.path}")
    return found[0] if found else None


def find_bullets(shot, pictures):
    """{slot: top row in the window} of every bullet that shows in its column, whole or cut
    off by the bottom of the play area."""
    _, top, _, height = FIELD_INNER
    bullet = pictures.bullet
    found = {}
    for slot, x in enumerate(BULLET_X):
        rows = [y for y in range(top, top + height - LEAST_ROWS_SEEN + 1)
                if shows_picture(shot, bullet, x, y)]
        if len(rows) > 1:
            raise TestFailure(f"bullet {slot} shows at rows {rows} in {shot.path}")
        if rows:
            found[slot] = rows[0]
    return found


def lowest_row_launched_since(since, step_twips=BULLET_FALL_TWIPS):
    """The lowest row that a bullet launched since the time (by time.monotonic()) can have
    reached by now, falling by the step each main tick."""
    return (BULLET_START_ROW + LAUNCH_ROUNDING_ROWS +
            step_twips / 15 / MAIN_TICK_SECONDS * (time.monotonic() - since))


def bullets_launched_since(shot, pictures, since, step_twips=BULLET_FALL_TWIPS):
    """Fails unless every bullet in the shot, falling by the step each main tick, could have
    been launched since the time (by time.monotonic())."""
    lowest = lowest_row_launched_since(since, step_twips)
    old = {slot: row for slot, row in find_bullets(shot, pictures).items() if row > lowest}
    if old:
        raise TestFailure(f"bullets {old} from before show in {shot.path}")


def fall_rows(step_twips):
    """Every window row a bullet's top can show at, falling by the step each main tick."""
    return frozenset(window_y(BULLET_START_TWIPS + step_twips * tick) for tick in range(200))


def boss_runs_clear_of_bullets(pictures):
    """(first column, width) of each run of the boss's columns that no bullet column crosses:
    there only a spark can be in front of the boss."""
    boss = pictures.boss
    clear = [column for column in range(boss.width)
             if not any(x <= BOSS_X + column < x + pictures.bullet.width for x in BULLET_X)]
    runs = []
    for column in clear:
        if runs and runs[-1][0] + runs[-1][1] == column:
            runs[-1] = (runs[-1][0], runs[-1][1] + 1)
        else:
            runs.append((column, 1))
    return runs


def find_boss(shot, pictures):
    """The boss's top row in the window, or None. Only the boss's columns that no bullet
    column crosses are compared, as bullets fly in front of it."""
    _, top, _, height = FIELD_INNER
    boss = pictures.boss
    runs = boss_runs_clear_of_bullets(pictures)

    def boss_at(y):
        return all(row_bytes(shot, BOSS_X + first, y + row, width) ==
                   row_bytes(boss, first, row, width)
                   for row in range(boss.height) for first, width in runs)

    rows = [y for y in range(top, top + height - boss.height + 1) if boss_at(y)]
    if len(rows) > 1:
        raise TestFailure(f"the boss shows at rows {rows} in {shot.path}")
    return rows[0] if rows else None


def clear_of_boss(slot, top_row, margin):
    """Whether a bullet's pixels, even fallen by the margin, can be nowhere on the boss,
    wherever the boss drifts."""
    x = BULLET_X[slot]
    return (x + BULLET_SIZE[0] <= BOSS_X or x >= BOSS_X + BOSS_SIZE[0]
            or top_row - margin >= BOSS_LOWEST_BOTTOM)


def find_spark_near(shot, pictures, area):
    """The window corner of a spark that shows in the area (left, top, width, height) of
    corners, cut off by the play area's edge or not, or None."""
    left, top, width, height = area
    for y in range(top, top + height):
        for x in range(left, left + width):
            if shows_picture(shot, pictures.spark, x, y):
                return x, y
    return None


class ReadOuts:
    """What a read-out shows, compared pixel for pixel with the front's own drawing of the
    label with a given caption (by the label_pixels helper)."""

    def __init__(self, helper):
        self.helper = helper
        self.drawn = {}

    def drawing(self, label, caption):
        key = (label, caption)
        if key not in self.drawn:
            result = subprocess.run([self.helper, label, caption], capture_output=True,
                                    timeout=COMMAND_TIMEOUT, env=dict(os.environ,
                                                                      SDL_VIDEODRIVER="dummy"))
            if result.returncode != 0:
                raise TestFailure(f"{self.helper} {label} {caption} failed: "
                                  f"{result.stderr.decode().strip()}")
            self.drawn[key] = result.stdout
        return parse_ppm(self.drawn[key])

    def shows(self, shot, read_out, caption):
        label, (x, y) = read_out
        width, height, pixels = self.drawing(label, caption)
        row_size = 3 * width
        return all(row_bytes(shot, x, y + row, width) == pixels[row_size * row:row_size * (row + 1)]
                   for row in range(height))

    def which(self, shot, read_out, captions):
        """The one of the captions that the read-out shows, or None."""
        return next((caption for caption in captions if self.shows(shot, read_out, caption)),
                    None)

    def lives(self, shot):
        """What the lives read-out shows, one of "3" to "0"; fails if none."""
        shown = self.which(shot, LIVES, LIVES_COUNTS)
        if shown is None:
            raise TestFailure(f"the lives read-out shows none of {LIVES_COUNTS} in {shot.path}")
        return shown

    def expect(self, shot, read_outs):
        """Fails unless each (read-out, caption) shows in the screenshot; the drawing it was
        held against is kept beside the screenshot."""
        wrong = []
        for (label, corner), caption in read_outs:
            if not self.shows(shot, (label, corner), caption):
                kept = f"{shot.path}.{label}-expected.ppm"
                with open(kept, "wb") as drawing:
                    drawing.write(self.drawn[(label, caption)])
                wrong.append(f"{label} does not show {caption!r} (as drawn in {kept})")
        if wrong:
            raise TestFailure("; ".join(wrong) + f" in {shot.path}")


def focus_dots_on(shot, button):
    """Whether the dotted focus rectangle shows on the button."""
    x, y = button[0] + 4, button[1] + 4
    return (shot.pixel(x, y) == BUTTON_TEXT and shot.pixel(x + 1, y) == BACK
            and shot.pixel(x + 2, y) == BUTTON_TEXT)


def button_up(shot, button):
    """Whether the button shows at rest, not held down."""
    return shot.pixel(button[0], button[1]) == HIGHLIGHT


def focus_on_start(game):
    """Tab from the play area to "start"; returns the look that shows the focus there."""
    game.press_keys("Tab")
    return game.wait_for('the focus on "start"', lambda shot: focus_dots_on(shot, START))


def look_with_focus_on_start(game):
    """A look with the focus on "start", moved there from the play area if need be, so that
    the next click in the play area shows when the game has taken it."""
    shot = game.screenshot()
    return shot if focus_dots_on(shot, START) else focus_on_start(game)


def click_taken(game, x, y):
    """Clicks in the play area while "start" holds the focus; returns the first look after
    the game took the click, which shows the focus gone to the play area."""
    game.click(x, y)
    return game.wait_for("the play area taking the click",
                         lambda shot: not focus_dots_on(shot, START))


def start_clicked(game):
    """Clicks "start" while the play area holds the focus; returns the first look after the
    game took the click, which shows the focus on "start" and the button up again."""
    game.click(*centre(START))
    return game.wait_for('"start" taking the click', lambda shot: focus_dots_on(
        shot, START) and button_up(shot, START))


def all_input_taken(game):
    """With the focus on the play area: a look taken after the game has handled all the input
    sent before, as a Tab to "start" and a click back on the play area show in turn. The click
    is where no sprite can take it, so the look shows what that input alone did."""
    focus_on_start(game)
    return click_taken(game, EMPTY_COLUMN, FIELD_INNER[1] + FIELD_INNER[3] // 2)


def shows_behind_spark(shot, pictures, picture, x, y):
    """Whether the window shows the picture, whole in the play area with its top-left corner
    at (x, y), but where the spark may be in front of it: a hit on the boss puts one there in
    the very frame in which a banner shows."""
    width, spark = picture.width, pictures.spark
    differing = [row for row in range(picture.height)
                 if row_bytes(shot, x, y + row, width) != row_bytes(picture, 0, row, width)]
    if not differing:
        return True
    first, last = differing[0], differing[-1]
    if last - first >= spark.height:
        return False
    # Corners of a spark that would cover every row that differs.
    found = find_spark_near(shot, pictures, (x - spark.width + 1, y + last - spark.height + 1,
                                             width + spark.width - 1,
                                             first - last + spark.height))
    if found is None:
        return False
    covered = range(max(0, found[0] - x), min(width, found[0] - x + spark.width))
    return all(row_bytes(shot, x, y + row, covered.start) == row_bytes(picture, 0, row,
                                                                      covered.start)
               and row_bytes(shot, x + covered.stop, y + row, width - covered.stop) ==
               row_bytes(picture, covered.stop, row, width - covered.stop)
               for row in differing)


def game_over_shows(shot, pictures):
    return shows_behind_spark(shot, pictures, pictures.gameover, *GAME_OVER_CORNER)


def clear_shows(shot, pictures):
    return shows_behind_spark(shot, pictures, pictures.clear, *CLEAR_CORNER)


def centre(button):
    return button[0] + button[2] // 2, button[1] + button[3] // 2


def scene(shot, pictures):
    """The sprites found in the play area, back to front as they are stacked, each a
    (picture, x, y); None where the fighter does not show whole."""
    fighter = find_fighter(shot, pictures)
    if fighter is None:
        return None
    boss = find_boss(shot, pictures)
    sprites = [] if boss is None else [(pictures.boss, BOSS_X, boss)]
    sprites.append((pictures.fighter, fighter, FIGHTER_ROW))
    sprites += [(pictures.bullet, BULLET_X[slot], row)
                for slot, row in find_bullets(shot, pictures).items()]
    return sprites
