"""The forty sample levels. A level's game id is 100 times its subject, plus its place."""

from assetbuild import games
from assetbuild.subjects import SUBJECTS
from assetbuild.words import character, count, english, minus, pinyin, plus, shape, up_to_ten

PICK, DRAG, BOTH = "pick", "drag", "both"


def letters(*rows):
    return [pinyin(*row.split("|")) for row in rows]


def things(names):
    return [english(*name.split(":")) for name in names.split()]


def characters(table):
    rows = [entry.split(":") for entry in table.split()]
    return [character(glyph, syllable, int(meaning) if meaning.isdigit() else meaning) for glyph, syllable, meaning in rows]


A_O_E = letters("ɑ|a1|face-with-open-mouth|ā", "o|o1|rooster|ō ō", "e|e1|swan|é")
I_U_V = letters("i|yi1|t-shirt|yī", "u|wu1|turtle|wū guī", "ü|yu1|fish|yú")
SHAPES = [
    shape("circle", "yuan2 xing2", "M-70 0a70 70 0 1 0 140 0a70 70 0 1 0-140 0Z", "berry"),
    shape("triangle", "san1 jiao3 xing2", "M0-68L76 62H-76Z", "leaf"),
    shape("square", "zheng4 fang1 xing2", "M-62-62H62V62H-62Z", "sky"),
    shape("rectangle", "chang2 fang1 xing2", "M-84-42H84V42H-84Z", "orange"),
]

LEVELS = {
    1: [
        ("ɑ o e", PICK, A_O_E),
        ("i u ü", DRAG, I_U_V),
        ("单韵母", BOTH, A_O_E + I_U_V),
        ("b p m f", PICK, letters("b|bo1", "p|po1", "m|mo1", "f|fo1")),
        ("d t n l", DRAG, letters("d|de1|egg|dàn", "t|te1|rabbit|tù", "n|ne1|cow|niú", "l|le1|dragon|lóng")),
        ("g k h", BOTH, letters("g|ge1|dog|gǒu", "k|ke1|jeans|kù", "h|he1|tulip|huā")),
        ("j q x", DRAG, letters("j|ji1|rooster|jī", "q|qi1|balloon|qì qiú", "x|xi1|watermelon|xī guā")),
        ("zh ch sh r", PICK, letters("zh|zhi1", "ch|chi1", "sh|shi1", "r|ri4")),
        ("z c s", BOTH, letters("z|zi1|soccer-ball|zú qiú", "c|ci1|herb|cǎo", "s|si1|umbrella|sǎn")),
        ("四个声调", PICK, letters("mā|ma1", "má|ma2", "mǎ|ma3", "mà|ma4")),
    ],
    2: [
        ("小宠物", PICK, things("cat dog bird fish")),
        ("水果", DRAG, things("apple:red-apple banana pear grapes")),
        ("颜色", PICK, things("red:red-circle yellow:yellow-circle blue:blue-circle green:green-circle")),
        ("农场", BOTH, things("cow pig duck sheep:ewe horse")),
        ("玩具", DRAG, things("ball:soccer-ball kite robot drum balloon")),
        ("动物园", BOTH, things("tiger elephant monkey giraffe zebra")),
        ("好吃的", PICK, things("cake:shortcake egg milk:glass-of-milk bread rice:cooked-rice")),
        ("我的身体", DRAG, things("eye ear nose hand:raised-hand foot")),
        ("出门啦", BOTH, things("car:automobile bus bike:bicycle plane:airplane ship")),
        ("天空", PICK, things("sun moon:crescent-moon star cloud rainbow")),
    ],
    3: [
        ("一 二 三", PICK, characters("一:yi1:1 二:er4:2 三:san1:3")),
        ("日 月 山", DRAG, characters("日:ri4:sun 月:yue4:crescent-moon 山:shan1:mountain")),
        ("水 火 木", BOTH, characters("水:shui3:droplet 火:huo3:fire 木:mu4:deciduous-tree")),
        ("口 耳 目 手", PICK, characters("口:kou3:mouth 耳:er3:ear 目:mu4:eye 手:shou3:raised-hand")),
        ("上 下 左 右", DRAG, characters("上:shang4:up-arrow 下:xia4:down-arrow 左:zuo3:left-arrow 右:you4:right-arrow")),
        ("四 五 六 七", BOTH, characters("四:si4:4 五:wu3:5 六:liu4:6 七:qi1:7")),
        ("牛 羊 马 鸟", PICK, characters("牛:niu2:ox 羊:yang2:goat 马:ma3:horse 鸟:niao3:bird")),
        ("云 雨 雪 电", DRAG, characters("云:yun2:cloud 雨:yu3:cloud-with-rain 雪:xue3:snowflake 电:dian4:high-voltage")),
        ("花 草 叶 瓜", BOTH, characters("花:hua1:tulip 草:cao3:herb 叶:ye4:maple-leaf 瓜:gua1:watermelon")),
        ("车 门 书 伞", PICK, characters("车:che1:automobile 门:men2:door 书:shu1:open-book 伞:san3:umbrella")),
    ],
    4: [
        ("数到 3", PICK, [count(value, "red-apple") for value in (1, 2, 3)]),
        ("数到 5", DRAG, [count(value, "baby-chick") for value in range(1, 6)]),
        ("认图形", BOTH, SHAPES),
        ("数到 8", PICK, [count(value, "strawberry") for value in range(4, 9)]),
        ("数到 10", DRAG, [count(value, "star") for value in range(6, 11)]),
        ("5 以内加法", PICK, [plus(1, 1), plus(2, 1), plus(2, 2), plus(3, 2)]),
        ("5 以内减法", PICK, [minus(2, 1), minus(4, 2), minus(4, 1), minus(5, 1)]),
        ("10 以内加法", BOTH, [plus(3, 3), plus(5, 2), plus(4, 4), plus(6, 3), plus(5, 5)]),
        ("10 以内减法", DRAG, [minus(6, 4), minus(7, 3), minus(8, 3), minus(9, 2), minus(10, 4)]),
        ("凑十", PICK, [up_to_ten(value) for value in range(5, 10)]),
    ],
}


def build(out):
    records = []
    for subject in SUBJECTS:
        for place, (title, kind, words) in enumerate(LEVELS[subject.category], 1):
            game_id = subject.category * 100 + place
            package = games.Package(out / str(game_id), words, subject.color, games.backdrop(subject.category), game_id)
            if kind == PICK:
                package.listen_and_pick("scene_1", max(len(words), 4))
            elif kind == DRAG:
                package.drag_to_place("scene_1", 3)
            else:
                package.listen_and_pick("scene_1", 3, then="scene_2")
                package.drag_to_place("scene_2", 2)
            records.append({"game_id": game_id, "category_id": subject.category, "name": title, "package": str(game_id)})
    out.write_json("levels.catalogue.json", {"levels": records})
