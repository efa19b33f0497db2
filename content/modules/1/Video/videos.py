"""The videos of the Chinese lesson. Each character is shown with its meaning, written stroke by stroke, and said."""

from assetbuild.characters import CARD_BOX, CHARACTERS, card, grid
from assetbuild.videos import Beat, Prop, mandarin, row, syllable, video, word

SQUARE = 360
WRITING_SECONDS, WRITING_STEPS = 1, 10

ALL_CARDS = row([Prop(f'<g transform="scale(.92)">{card(each)}</g>', CARD_BOX[2:], 0, 0) for each in CHARACTERS], 152)


def on_square(art, after=0):
    return Prop(art, (SQUARE + 10, SQUARE + 10), 170, 0, after)


def lesson(character):
    meaning = Prop(f'<g transform="scale(1.6)">{character.meaning}</g>', (330, 330), -200, 0)
    said = syllable(character.syllable)
    strokes = character.strokes(SQUARE)
    beats = [Beat([meaning, on_square(grid(SQUARE) + character.art(SQUARE), None)], [said, said])]
    meaning = meaning._replace(after=0)
    for index, stroke in enumerate(strokes):
        done = grid(SQUARE) + character.art(SQUARE, "sand") + "".join(earlier.art("ink") for earlier in strokes[:index])
        shares = [step / WRITING_STEPS for step in range(1, WRITING_STEPS + 1)]
        brush = [on_square(stroke.written(share, "berry"), share * WRITING_SECONDS) for share in shares]
        beats.append(Beat([meaning, on_square(done), *brush], [syllable(stroke.voice)]))
    return [*beats, Beat([meaning, on_square(grid(SQUARE) + character.art(SQUARE))], [said, mandarin(character.spoken_word)])]


def build(out):
    # 一起来认五个汉字吧。
    video(out, "open", "orange", [Beat(ALL_CARDS, [mandarin("yi4 qi3 lai2 ren4 wu3 ge4 han4 zi4 ba5.")])])
    for number, character in enumerate(CHARACTERS, 1):
        video(out, f"lesson_{number}", "orange", lesson(character))
    # 你真棒！还有许多汉字等着你。
    farewell = [*(each._replace(y=-80) for each in ALL_CARDS), word("下次再见", "orange", 100, y=115)]
    video(out, "end", "orange", [Beat(farewell, [mandarin("ni3 zhen1 bang4! hai2 you2 xu3 duo1 han4 zi4 deng3 zhe5 ni3.")])])
