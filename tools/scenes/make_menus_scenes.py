#!/usr/bin/env python3
"""Writes the menu scenes (Main, Domiki, MenuIgr, MenuRaskraska, ourgames) and the rows of ourgames.

Layout numbers live here so the scenes stay consistent; run from the repository root:
    python3 tools/scenes/make_menus_scenes.py
Each colour room is a scene file of its own, kept by hand with its room's scripts.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCENES = os.path.join(ROOT, "assets", "scenes")
PAL = json.load(open(os.path.join(ROOT, "assets", "art", "palette.json")))
COLORS = PAL["colors"]  # in MyColors order
ROOM = ["beli", "cherni", "seri", "korichnevi", "fioletovi", "goluboy", "sini", "zeleni", "jelti", "oranjevi",
        "krasni", "rozovi"]
OUTLINE = "#3B2A20"


# Every camera keeps the whole 16 x 10 layout in view: 5 units of half-height from 16:10 to 21:9
# (wider screens see more at the sides), growing to 6 at 4:3 so its 16 units of width still fit.
FIT_LAYOUT = {"type": "CameraScale", "k": 3.75, "min": 5, "max": 6}


def camera(bg="#DFF4FF"):
    return {"name": "Main Camera", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": bg}, dict(FIT_LAYOUT)]}


def fading(main, color=None):
    f = {"type": "Fading", "etoGlavnaya": main}
    if color:
        f["defaultColor"] = color
    return {"template": "Fading", "name": "Fading", "components": [f]}


def sprite_obj(name, art, pos, order, scale=None, extra=None, children=None, tag=None, active=True):
    o = {"name": name, "pos": pos, "components": [{"type": "SpriteView", "sprite": "art:" + art, "drawOrder": order}]}
    if scale is not None:
        o["scale"] = scale
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if extra:
        o["components"] += extra
    if children:
        o["children"] = children
    return o


def text_obj(name, text, pos, size, color="#FFFFFF", order=20, active=True, extra=None):
    o = {"name": name, "pos": pos, "components": [
        {"type": "Text", "text": text, "fontSize": size, "color": color, "outlineColor": OUTLINE, "drawOrder": order}]}
    if not active:
        o["active"] = False
    if extra:
        o["components"] += extra
    return o


def scene_button(scene, fade_color, radius, clip="audio:sfx/tap", ui=False):
    comps = [{"type": "CircleShape", "radius": radius, "isZone": True},
             {"type": "SoundPlayer", "clip": clip},
             {"type": "Menu_Button", "sceneName": scene, "UIelement": ui},
             {"type": "SceneManagement", "fadeColor": fade_color}]
    if ui:
        comps.append({"type": "Animator", "controller": "anim:menus/knopka"})
    return comps


def pinned(edge, x, y):
    """An edge button: the safe area keeps it clear of rounded corners and cut-outs on wide phones."""
    return {"type": "ScreenRelativePosition", "screenEdge": edge, "xOffset": x, "yOffset": y, "localPosition": False,
            "useSafeArea": edge in ("LEFT", "RIGHT")}


def write(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def rainbow(word):
    cols = ["#E53935", "#FB8C00", "#FFD600", "#43A047", "#4FC3F7", "#1E4FD8", "#8E44AD"]
    return "".join(f"<color={cols[i % len(cols)]}>{ch}</color>" for i, ch in enumerate(word))


# ---- the parent area: rate buttons, the rate window and the gate ---------------------------

def rate_buttons():
    """The star asks the gate, then the system's rating dialog; the heart opens the rate window."""
    def button(name, art, pos, target, method):
        return sprite_obj(name, "parent/" + art, pos, 40, extra=[
            {"type": "CircleShape", "radius": 0.8, "isZone": True},
            {"type": "Button", "whenTapped": [{"target": target, "method": method}]}])
    return [button("KnopkaOcenit", "knopka_zvezda", [0, 0, 0], "/MainMenu", "NajaliOcenit"),
            button("KnopkaNravitsya", "knopka_serdce", [0, -1.85, 0], "/GlavnoeMenu", "PokazatOcenit")]


# A more-games button waits this far above its place, pinned 1.1 below the layout's top: clear of the
# view's top edge at every shape (6 units of half-height at 4:3) with its 0.85 of radius.
MORE_GAMES_PARKED = 3.2


def more_apps_button():
    """Waits above its place (off the screen) and slides in on every second visit."""
    return sprite_obj("KnopkaDrugieIgri", "parent/knopka_drugie_igri", [0, MORE_GAMES_PARKED, 0], 40, extra=[
        {"type": "CircleShape", "radius": 0.8, "isZone": True},
        {"type": "SoundPlayer", "clip": "audio:sfx/tap"},
        {"type": "MoreAppsBtn"},
        {"type": "Button", "whenTapped": [{"target": "/MestoDrugieIgri/KnopkaDrugieIgri", "method": "NajaliNashiIgri"}]}],
        # Behind the button's own picture; round a saved game icon, which is drawn smaller.
        children=[sprite_obj("Ramka", "parent/knopka_ramka", [0, 0, 0], 39)])


def parent_area():
    return [{"name": "MainMenu", "components": [{"type": "MainMenu"}]},
            {"template": "OkoshkoOcenit", "name": "OkoshkoOcenit"},
            {"template": "ParentControl", "name": "ParentControl"},
            {"template": "ParentalControl", "name": "ParentalControl"}]


def keypad_gate():
    """The keypad gate in front of the parent's corner: a two-digit sum typed digit by digit, which
    random presses pass about once in a hundred tries. Keys 1-9 then 0, as on a phone's keypad."""
    def text(name, t, x, size, y=145):
        return {"name": name, "pos": [x, y], "components": [
            {"type": "Text", "text": t, "fontSize": size, "color": "#3B2A20"}]}
    keys = []
    for d in range(10):
        i = (d - 1) % 10
        keys.append({"name": f"Knopka{d}", "pos": [-360 + 180 * (i % 5), -70 if i < 5 else -245], "components": [
            {"type": "Image", "sprite": "art:parent/knopka_otvet", "size": [160, 150]},
            {"type": "Button", "whenTapped": [{"target": "/", "method": "NajaliKnopku", "arg": d}]}],
            "children": [{"name": "Cifra", "pos": [0, 4], "components": [
                {"type": "Text", "text": str(d), "fontSize": 100, "color": "#FFFFFF", "outlineColor": "#3B2A20"}]}]})
    write_template("ParentalControl", {"name": "ParentalControl", "components": [
        {"type": "Canvas", "drawOrder": 600},
        {"type": "SoundPlayer", "clip": "audio:sfx/tap"},
        {"type": "ParentalControl", "fon": "/Fon", "okno": "/Okno", "popClip": "audio:sfx/pop_in",
         "buttonClip": "audio:sfx/tap", "vopros1": "/Okno/Chislo1", "vopros2": "/Okno/Chislo2",
         "otvet": "/Okno/Otvet", "knopki": [f"/Okno/Knopka{d}" for d in range(10)],
         # Dark on the light window: the typed digits must show until they turn green or red.
         "answerColor": "#3B2A20"}],
        "children": [
            {"name": "Fon", "active": False, "components": [
                {"type": "Image", "color": [0.12, 0.1, 0.22, 0.6], "size": [6000, 4000]},
                {"type": "BlockingBackdrop"}]},
            {"name": "Okno", "active": False, "components": [
                {"type": "Image", "sprite": "art:parent/okno", "size": [1000, 760]}],
             "children": [text("Zagolovok", "Для взрослых", 0, 56, y=300),
                          text("Chislo1", "?", -300, 130), text("Plus", "+", -165, 130),
                          text("Chislo2", "?", -30, 130), text("Ravno", "=", 105, 130),
                          text("Otvet", "?", 270, 130)] + keys + [
                {"name": "Zakrit", "pos": [445, 325], "components": [
                    {"type": "Image", "sprite": "art:parent/zakrit", "size": [130, 130]},
                    {"type": "Button", "whenTapped": [{"target": "/", "method": "NajaliZakrit"}]}]}]}]})


# ---- Main ---------------------------------------------------------------------------------

def main_menu():
    other_start_y = -6.5
    objs = [
        {"name": "Nastroiki", "components": [{"type": "Nastroiki", "tipPlatformi": "Google"}]},
        {"name": "RemoteSettingProvider", "components": [{"type": "RemoteSettingProvider"}]},
        {"name": "PlayClock", "components": [{"type": "PlayClock"}]},
        {"name": "FonovayaMusica", "components": [
            # Silent until the music player sets the menu volume: with music stored off it stays silent.
            {"type": "SoundPlayer", "clip": "audio:music/fon", "loop": True, "playOnWake": True, "volume": 0},
            {"type": "FonovayaMusica"}]},
        camera(),
        fading(True),
        sprite_obj("Fon", "menus/fon", [0, 0, 0], -100),
        {"name": "Zemlya", "pos": [0, -4.95, 0], "components": [{"type": "BoxShape", "size": [30, 0.4]}]},
        text_obj("Nadpis1", rainbow("Радуга"), [-2.9, 3.75, 0], 1.4, active=False),
        text_obj("Nadpis2", "цветов", [3.0, 3.75, 0], 1.4, color="#FFF8E7", active=False),
        text_obj("Veselo", "весело!", [2.6, 2.3, 0], 1.1, color="#FFD600", order=21, extra=[
            {"type": "PhysicsBody", "bodyType": "Static", "gravityFactor": 1, "noSpin": False},
            {"type": "BoxShape", "size": [3.0, 0.9]}]),
        sprite_obj("Xomyak", "menus/xomyak", [-10, 4, 0], 30, scale=0.8,
                   extra=[{"type": "Animator", "controller": "anim:menus/xomyak"}]),
        {"name": "Knopki", "pos": [18, 0, 0], "children": [
            sprite_obj("KnopkaMenuIgr", "menus/knopka_igri", [0, -0.6, 0], 8, scale=0.3,
                       extra=scene_button("MenuIgr", "#FFD600", 1.1)),
            sprite_obj("KnopkaRaskraski", "menus/knopka_raskraska", [0, -0.6, 0], 8, scale=0.3,
                       extra=scene_button("MenuRaskraska", "#F48FB1", 1.1)),
            sprite_obj("GlavnayaKnopka", "menus/knopka_play", [0, -0.6, 0], 10,
                       extra=scene_button("Domiki", "#FFFFFF", 1.45) +
                       [{"type": "Animator", "controller": "anim:menus/glavnaya_knopka", "enabled": False}]),
        ]},
        sprite_obj("KnopkaMusic", "menus/knopka_music", [-6.7, other_start_y, 0], 40, extra=[
            {"type": "CircleShape", "radius": 0.85, "isZone": True},
            {"type": "MusicOnOff", "palkaOff": "/KnopkaMusic/PalkaOff"},
            {"type": "Button", "whenTapped": [{"target": "/KnopkaMusic", "method": "NajaliKnopku"}]},
            pinned("LEFT", 1.3, other_start_y)],
            children=[sprite_obj("PalkaOff", "menus/palka_off", [0, 0, 0], 41)]),
        sprite_obj("KnopkaJelti", "menus/knopka_jelti", [6.7, other_start_y, 0], 40, extra=[
            {"type": "CircleShape", "radius": 0.85, "isZone": True},
            {"type": "MenuJelti"},
            {"type": "SceneManagement", "fadeColor": "#FFD600"},
            {"type": "Button", "whenTapped": [{"target": "/KnopkaJelti", "method": "NajaliNaJeltovo"}]},
            pinned("RIGHT", -1.3, other_start_y)]),
        # Places kept for the rate and more-games buttons that the parent area brings.
        {"name": "MestoOcenit", "pos": [6.9, 3.9, 0], "components": [pinned("RIGHT", -1.1, 3.9)],
         "children": rate_buttons()},
        {"name": "MestoDrugieIgri", "pos": [-6.9, 3.9, 0], "components": [pinned("LEFT", 1.1, 3.9)],
         "children": [more_apps_button()]},
        corner_button(),
        {"name": "GlavnoeMenu", "components": [
            {"type": "SoundPlayer", "clip": "audio:voice/raduga"},
            {"type": "GlavnoeMenu", "m_perviZapusk": True, "veseloRB": "/Veselo",
             "title1": "/Nadpis1", "title2": "/Nadpis2", "xomyak": "/Xomyak", "Knopki": "/Knopki",
             "glavnayaKnopka": "/Knopki/GlavnayaKnopka", "knopkaMenuIgr": "/Knopki/KnopkaMenuIgr",
             "knopkaRaskraski": "/Knopki/KnopkaRaskraski",
             "drugieKnopki": ["/KnopkaMusic", "/KnopkaJelti"], "posYdrugieknopki": [-3.9, -3.9]}]},
    ] + parent_area()
    write("Main", objs)


# ---- Domiki: the colour-house slider --------------------------------------------------------

HOUSE_GAP = 4.5
HOUSE_ROW_Y = 0.2
# Arrows under the row, clear of every house and label; they keep a 1.6-unit touch size.
ARROW_Y = -3.9
LABEL_MAX_WIDTH = 3.9  # leaves a gap to the next house's label
LABEL_SIZE = 0.75


def label_size(text):
    """The largest line height up to LABEL_SIZE at which the word fits its house (bold DejaVu:
    a Cyrillic letter is up to about 0.66 of the line height wide)."""
    return round(min(LABEL_SIZE, LABEL_MAX_WIDTH / (0.66 * len(text))), 3)


def domiki():
    houses = []
    for i, c in enumerate(COLORS):
        label_col = c["hex"]
        houses.append(sprite_obj(f"Stage_{i + 1}", f"houses/house_{ROOM[i]}", [HOUSE_GAP * i, 0, 0], 5, extra=[
            {"type": "BoxShape", "size": [3.6, 4.5], "isZone": True},
            # The house says its colour when tapped.
            {"type": "SoundPlayer", "clip": f"audio:voice/{c['voice']}"},
            {"type": "Menu_Button", "sceneName": ROOM[i]},
            {"type": "SceneManagement", "fadeColor": c["hex"]}],
            children=[text_obj("Nazvanie", c["ru"], [0, -2.75, 0], label_size(c["ru"]), color=label_col, order=6)]))
    objs = [
        camera("#E3F6FF"),
        fading(True),
        sprite_obj("Fon", "menus/fon_domiki", [0, 0, 0], -100),
        {"name": "Center", "pos": [0, 0, 0]},
        {"name": "Slider", "pos": [0, HOUSE_ROW_Y, 0], "components": [
            {"type": "SliderManager", "firstStage": "/Slider/Stage_1", "lastStage": f"/Slider/Stage_{len(COLORS)}",
             "centerPoint": "/Center"}], "children": houses},
        sprite_obj("PrevArrow", "menus/strelka_levo", [-6.8, ARROW_Y, 0], 50, scale=0.9, tag="PrevArrow", extra=[
            {"type": "CircleShape", "radius": 0.9, "isZone": True}, pinned("LEFT", 1.2, ARROW_Y)]),
        sprite_obj("NextArrow", "menus/strelka_pravo", [6.8, ARROW_Y, 0], 50, scale=0.9, tag="NextArrow", extra=[
            {"type": "CircleShape", "radius": 0.9, "isZone": True}, pinned("RIGHT", -1.2, ARROW_Y)]),
        {"template": "HomeButton", "name": "HomeButton"},
        {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "Main"}]},
    ]
    write("Domiki", objs)


# ---- games and painting menus -------------------------------------------------------------

def tile(name, art, pos, label, scene=None, color="#FFFFFF"):
    extra = scene_button(scene, color, 1.3, ui=True) if scene else []
    return sprite_obj(name, art, pos, 10, extra=extra,
                      children=[text_obj("Nazvanie", label, [0, -1.75, 0], 0.6, order=11)])


def menu_igr():
    objs = [camera("#FFF3D6"), fading(True), sprite_obj("Fon", "menus/fon_igr", [0, 0, 0], -100),
            text_obj("Zagolovok", "Игры", [0, 3.9, 0], 1.2, color="#FB8C00"),
            tile("Shariki", "menus/igra_shariki", [-4.2, 1.2, 0], "Шарики", "Shariki", "#4FC3F7"),
            tile("Frukti", "menus/igra_frukti", [0, 1.2, 0], "Фрукты", "Frukti", "#FB8C00"),
            tile("Predmeti", "menus/igra_predmeti", [4.2, 1.2, 0], "Предметы", "Predmeti", "#E53935"),
            tile("Cveti", "menus/igra_cveti", [-2.1, -2.5, 0], "Цветы", "Cveti", "#F48FB1"),
            tile("Ptici", "menus/igra_ptici", [2.1, -2.5, 0], "Птички", "Ptici", "#43A047"),
            {"template": "HomeButton", "name": "HomeButton"},
            {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "Main"}]},
            # More games, behind the gate: waits above its place (off the screen) on the very first
            # start, and slides in on every later one.
            {"name": "MestoBolsheIgr", "pos": [6.9, 3.9, 0], "components": [pinned("RIGHT", -1.1, 3.9)],
             "children": [sprite_obj("KnopkaBolsheIgr", "parent/knopka_drugie_igri", [0, MORE_GAMES_PARKED, 0], 40,
                                     extra=[
                 {"type": "CircleShape", "radius": 0.8, "isZone": True},
                 {"type": "knopka_bolsheIgr"},
                 {"type": "Button", "whenTapped": [{"target": "/MestoBolsheIgr/KnopkaBolsheIgr",
                                                 "method": "NajaliBolsheIgr"}]}])]},
            {"template": "ParentControl", "name": "ParentControl"},
            {"template": "ParentalControl", "name": "ParentalControl"}]
    write("MenuIgr", objs)


def menu_raskraska():
    objs = [camera("#F3E5F5"), fading(True), sprite_obj("Fon", "menus/fon_raskraska", [0, 0, 0], -100),
            text_obj("Zagolovok", "Раскраски", [0, 3.9, 0], 1.2, color="#8E44AD"),
            # Wider apart than the games' tiles: "Смешай краски" is the longest name of the menus.
            tile("Kisti", "menus/igra_kisti", [-4.8, 0.2, 0], "Кисточки", "Kisti", "#F48FB1"),
            tile("Smeshivanie", "menus/igra_smeshivanie", [0, 0.2, 0], "Смешай краски", "Smeshivanie", "#FB8C00"),
            tile("Mashina", "menus/igra_mashina", [4.8, 0.2, 0], "Машина", "Mashina", "#43A047"),
            {"template": "HomeButton", "name": "HomeButton"},
            {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "Main"}]}]
    write("MenuRaskraska", objs)


# ---- ourgames: the page of the maker's other games -----------------------------------------

TEMPLATES = os.path.join(ROOT, "assets", "templates")
ROW_H = 240


def write_template(name, obj):
    with open(os.path.join(TEMPLATES, name + ".json"), "w") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def ui_text(name, text, pos, size, color=OUTLINE, bold=True, outline=None):
    t = {"type": "Text", "text": text, "fontSize": size, "color": color, "bold": bold}
    if outline:
        t["outlineColor"] = outline
    return {"name": name, "pos": pos, "components": [t]}


def row(name, title="", description="", icon=None, app_id=None):
    """One game: icon, title, description and the store button (ItemView binds it)."""
    view = {"type": "ItemView", "icon": "/Ikonka", "appNameTMPro": "/Nazvanie", "appDescription": "/Opisanie",
            "btn": "/Knopka"}
    if app_id is not None:
        view["AppId"] = app_id
    ikonka = {"type": "Image", "size": [170, 170]}
    if icon:
        ikonka["sprite"] = "art:" + icon
    else:
        ikonka["color"] = [1, 1, 1, 0]
    return {"name": name, "components": [
        {"type": "Image", "sprite": "art:parent/stroka", "size": [1140, 220]}, view],
        "children": [
            {"name": "Ikonka", "pos": [-435, 0], "components": [ikonka]},
            ui_text("Nazvanie", title, [-20, 42], 54),
            ui_text("Opisanie", description, [-20, -38], 36, bold=False),
            {"name": "Knopka", "pos": [420, 0], "components": [
                {"type": "Image", "sprite": "art:parent/knopka_magazin", "size": [240, 110]},
                {"type": "Button"}],
             "children": [ui_text("Nadpis", "Открыть", [0, 2], 44, color="#FFFFFF", outline=OUTLINE)]}]}


def ourgames():
    write_template("MoreAppsStroka", row("Stroka"))
    # The one built-in row: this game itself (an empty AppId is the game's own package).
    write_template("MoreAppsRaduga", row("Raduga", "Радуга цветов", "Учим цвета, играя", "parent/ikonka_raduga", ""))
    page = {"name": "Stranica", "components": [
        {"type": "MoreAppsHandler", "_moreAppsBtn": "/Canvas/Spisok", "_closeBtn": "/Canvas/Zakrit",
         "m_loadStatistics": True, "m_updateSroolView": True},
        {"type": "MoreAppsScrollController", "itemTemplate": "template:MoreAppsStroka",
         "scroolContent": "/Canvas/Spisok/Content", "scrollView": "/Canvas/Spisok", "visotaStroki": ROW_H},
        {"type": "ItemLoader", "AndroidApps": ["template:MoreAppsRaduga"]}]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "drawOrder": 10}], "children": [
        ui_text("Zagolovok", "Наши игры", [0, 430], 84, color="#FB8C00", outline=OUTLINE),
        {"name": "Spisok", "pos": [0, -50], "components": [
            {"type": "Image", "color": [1, 1, 1, 0.35], "size": [1200, 780]},
            {"type": "Scroller", "content": "/Canvas/Spisok/Content", "horizontal": False, "vertical": True}],
         "children": [{"name": "Content", "components": [
             {"type": "Image", "color": [1, 1, 1, 0], "size": [1160, 780]}]}]},
        {"name": "Zakrit", "pos": [700, 420], "components": [
            {"type": "Image", "sprite": "art:parent/zakrit", "size": [130, 130]},
            {"type": "Button", "whenTapped": [{"target": "/Stranica", "method": "NajaliZakrit"}]}]}]}
    # A calm backdrop wider and taller than any screen shape shows.
    objs = [camera("#FFF3D6"), fading(True), sprite_obj("Fon", "parent/fon_stranica", [0, 0, 0], -100), canvas, page,
            {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "Main"}]}]
    write("ourgames", objs)
# ---- ParentCorner: the parent's corner ----------------------------------------------------------

CORNER_TEXT = "#3B2A20"
CORNER_COLS = [-3.7, 4.1]  # column centres: inside 16 units at 4:3, clear of the close button
CORNER_ROWS = [2.45, 1.45, 0.45, -0.55, -1.55, -2.55]
BAR_X, BAR_LEN = 0.75, 2.0
# Eight weekly bars beside each row's track, oldest first: a bar 0.15 wide and up to 0.3 high, or an
# empty box for a week with too few answers.
WEEK_X0, WEEK_DX = 2.05, 0.22


def corner_button():
    """Small and high on the left edge, away from the big buttons a child aims at; the gate comes first."""
    return sprite_obj("CornerButton", "ugolok/knopka_ugolok", [-6.9, 2.1, 0], 40, scale=0.8, extra=[
        # The picture stays small; the touch area keeps a finger's size for the grown-up.
        {"type": "CircleShape", "radius": 0.95, "isZone": True},
        {"type": "CornerButton"},
        {"type": "Button", "whenTapped": [{"target": "/CornerButton", "method": "OpenCorner"}]},
        pinned("LEFT", 1.1, 2.1)])


def corner_text(name, text, pos, size, align="Center", color=CORNER_TEXT):
    return {"name": name, "pos": pos, "components": [
        {"type": "Text", "text": text, "fontSize": size, "color": color, "align": align, "bold": False,
         "drawOrder": 20}]}


def corner_wide_button(name, text, pos, target, method):
    """A wide, calm button for the grown-up: the picture 3.4 x 0.9, the touch area a finger high."""
    return sprite_obj(name, "ugolok/knopka_sbrosit", pos, 15, extra=[
        {"type": "BoxShape", "size": [3.6, 1.5], "isZone": True},
        {"type": "Button", "whenTapped": [{"target": target, "method": method}]}],
        children=[corner_text("Nadpis", text, [0, 0, 0], 0.36)])


# The settings page: a label, then minus, five steps and plus for each level; the switch below.
LEVEL_LABEL_X, MINUS_X, STEP_X0, STEP_DX, PLUS_X, VALUE_X = -5.3, -2.2, -0.9, 0.85, 3.9, 5.75
LEVEL_ROWS = [("Muzika", "Музыка", "Music", None, 2.4),
              ("Golos", "Голос", "Voice", "audio:voice/molodec", 0.82),
              ("Zvuki", "Звуки", "Effects", "audio:sfx/ding", -0.76)]
SWITCH_Y = -2.3


def level_row(name, label, kind, sample, y):
    here = "/StranicaNastroek/" + name
    steps = []
    for i in range(5):
        h = 0.55 + 0.1125 * i  # rising like a volume sign, standing on one line
        steps.append(sprite_obj(f"Stupen{i}", "ugolok/stupen", [STEP_X0 + STEP_DX * i, -(1 - h) / 2, 0], 12,
                                scale=[1, h, 1]))

    def knopka(n, art, x, method):
        # A 1.5-unit picture with a touch circle a little larger.
        return sprite_obj(n, "ugolok/" + art, [x, 0, 0], 15, extra=[
            {"type": "CircleShape", "radius": 0.78, "isZone": True},
            {"type": "Button", "whenTapped": [{"target": here, "method": method}]}])
    comps = [{"type": "VolumeRow", "kind": kind, "value": here + "/Chislo",
              "steps": [f"{here}/Stupeni/Stupen{i}" for i in range(5)]}]
    if sample:
        # Soft, so a change is heard without a start.
        comps = [{"type": "SoundPlayer", "clip": sample, "volume": 0.8}] + comps
        comps[1]["sample"] = here
    return {"name": name, "pos": [0, y, 0], "components": comps, "children": [
        corner_text("Nazvanie", label, [LEVEL_LABEL_X, 0, 0], 0.5),
        knopka("Tishe", "knopka_minus", MINUS_X, "Quieter"),
        {"name": "Stupeni", "children": steps},
        knopka("Gromche", "knopka_plus", PLUS_X, "Louder"),
        corner_text("Chislo", "", [VALUE_X, 0, 0], 0.42)]}


def tap_pick_row():
    here = "/StranicaNastroek/Kasanie"
    return {"name": "Kasanie", "pos": [0, SWITCH_Y, 0], "components": [
        {"type": "SoundPlayer", "clip": "audio:sfx/tap", "volume": 0.8},
        {"type": "TapPickSwitch", "track": here + "/Pereklyuchatel", "knob": here + "/Pereklyuchatel/Polzunok",
         "label": here + "/Sostoyanie", "aus": here}], "children": [
        corner_text("Nazvanie", "Выбор касанием", [LEVEL_LABEL_X, 0, 0], 0.5),
        sprite_obj("Pereklyuchatel", "ugolok/pereklyuchatel", [-1.95, 0, 0], 15, extra=[
            {"type": "BoxShape", "size": [2.0, 1.5], "isZone": True},
            {"type": "Button", "whenTapped": [{"target": here, "method": "Toggle"}]}],
            children=[sprite_obj("Polzunok", "ugolok/polzunok", [0.45, 0, 0], 16)]),
        corner_text("Sostoyanie", "", [0.6, 0, 0], 0.42),
        corner_text("Poyasnenie", "Первое касание поднимает фигурку, второе опускает её туда, где коснулись",
                    [0, -0.8, 0], 0.3, color="#6D4C41")]}


def store_gate_row():
    """Beside the tap-to-pick switch: the keypad gate in front of the store links and the more-games
    page too. Off by default; the corner itself is always behind the keypad."""
    here = "/StranicaNastroek/ZamokMagazina"
    return {"name": "ZamokMagazina", "pos": [0, SWITCH_Y, 0], "components": [
        {"type": "SoundPlayer", "clip": "audio:sfx/tap", "volume": 0.8},
        {"type": "StoreGateSwitch", "track": here + "/Pereklyuchatel", "knob": here + "/Pereklyuchatel/Polzunok",
         "sound": here}], "children": [
        sprite_obj("Pereklyuchatel", "ugolok/pereklyuchatel", [2.75, 0, 0], 15, extra=[
            {"type": "BoxShape", "size": [2.0, 1.5], "isZone": True},
            {"type": "Button", "whenTapped": [{"target": here, "method": "Toggle"}]}],
            children=[sprite_obj("Polzunok", "ugolok/polzunok", [-0.45, 0, 0], 16)]),
        corner_text("Nazvanie", "Цифры перед магазином", [5.5, 0, 0], 0.3)]}


# The voice page: two columns of six rows (swatch, name, record, play, delete), the switch and the
# way back along the bottom, one message line on top.
NAMES = ["Белый", "Чёрный", "Серый", "Коричневый", "Фиолетовый", "Голубой", "Синий", "Зелёный", "Жёлтый",
         "Оранжевый", "Красный", "Розовый"]
VOICE_SWATCH_X, VOICE_NAME_X, VOICE_RECORD_X, VOICE_PLAY_X, VOICE_DELETE_X = -3.1, -1.55, 0.4, 1.6, 2.8
VOICE_BOTTOM_Y = -4.05
# Six rows a column, 1.08 apart: each button's touch circle fills its row and meets the next row's
# and the bottom controls' without overlapping them (a grown-up's page; a child's needs 1.5).
VOICE_ROWS = [2.65 - 1.08 * i for i in range(6)]
VOICE_TOUCH = 0.53


def voice_row(k):
    here = f"/VoicePage/Rows/Row{k}"
    x, y = CORNER_COLS[k // 6], VOICE_ROWS[k % 6]

    def button(name, art, bx, extra):
        # About a unit across, the touch circle a little larger (a radius of VOICE_TOUCH before the scale).
        return sprite_obj(name, "parent/" + art, [bx, 0, 0], 15, scale=0.9,
                          extra=[{"type": "CircleShape", "radius": round(VOICE_TOUCH / 0.9, 3), "isZone": True}]
                          + extra)
    swatch = sprite_obj("Swatch", "ugolok/obrazec", [VOICE_SWATCH_X, 0, 0], 10, scale=0.8)
    swatch["components"][0]["color"] = COLORS[k]["hex"]
    record = button("Record", "voice_record", VOICE_RECORD_X, [
        {"type": "ParentVoiceRow", "colour": COLORS[k]["name"], "pageObject": "/ParentVoice",
         "sign": here + "/Record", "recordSprite": "art:parent/voice_record", "stopSprite": "art:parent/voice_stop",
         "redoSprite": "art:parent/voice_redo", "deleteButton": here + "/Delete", "player": here}])
    tap = lambda method: [{"type": "Button", "whenTapped": [{"target": here + "/Record", "method": method}]}]
    return {"name": f"Row{k}", "pos": [x, y, 0], "components": [
        {"type": "SoundPlayer", "clip": "audio:voice/" + ROOM[k]}], "children": [
        swatch, corner_text("Name", NAMES[k], [VOICE_NAME_X, 0, 0], 0.4), record,
        button("Play", "voice_play", VOICE_PLAY_X, tap("Play")),
        button("Delete", "voice_delete", VOICE_DELETE_X, tap("Delete"))]}


def voice_page():
    here = "/VoicePage/Switch"
    page = {"name": "VoicePage", "active": False, "children": [
        corner_text("Message", "", [0, 3.45, 0], 0.36, color="#6D4C41"),
        {"name": "Rows", "children": [voice_row(k) for k in range(12)]},
        {"name": "Switch", "pos": [-4.2, VOICE_BOTTOM_Y, 0], "children": [
            sprite_obj("Track", "ugolok/pereklyuchatel", [-2.2, 0, 0], 15, extra=[
                {"type": "BoxShape", "size": [2.0, 1.5], "isZone": True},
                {"type": "Button", "whenTapped": [{"target": "/ParentVoice", "method": "Toggle"}]}],
                children=[sprite_obj("Knob", "ugolok/polzunok", [-0.45, 0, 0], 16)]),
            corner_text("Label", "Говорить моим голосом", [1.05, 0.2, 0], 0.38),
            corner_text("State", "", [1.05, -0.3, 0], 0.32, color="#6D4C41")]},
        corner_wide_button("Back", "Назад", [4.3, VOICE_BOTTOM_Y, 0], "/ParentVoice", "Close")]}
    script = {"name": "ParentVoice", "components": [
        {"type": "ParentVoicePage", "page": "/VoicePage", "settingsPage": "/StranicaNastroek",
         "message": "/VoicePage/Message", "switchTrack": here + "/Track", "switchKnob": here + "/Track/Knob",
         "switchState": here + "/State", "rows": [f"/VoicePage/Rows/Row{k}/Record" for k in range(12)]}]}
    return page, script


def parent_corner():
    rows = []
    for k in range(12):
        x, y = CORNER_COLS[k // 6], CORNER_ROWS[k % 6]
        rows.append({"name": f"Stroka{k}", "pos": [x, y, 0], "children": [
            sprite_obj("Obrazec", "ugolok/obrazec", [-3.3, 0, 0], 10, scale=0.9),
            corner_text("Imya", "", [-1.65, 0, 0], 0.4),
            # The picking games' bar above, the sorting games' below, in one track.
            sprite_obj("Dorojka", "ugolok/dorojka", [BAR_X, 0.17, 0], 10, scale=[BAR_LEN / 3.0, 1, 1], children=[
                sprite_obj("Polosa", "ugolok/polosa", [0, 0.075, 0], 11, scale=[1, 0.45, 1]),
                sprite_obj("PolosaSort", "ugolok/polosa", [0, -0.075, 0], 11, scale=[1, 0.45, 1])]),
            corner_text("Chislo", "", [BAR_X, -0.27, 0], 0.25),
            {"name": "Nedeli", "pos": [0, 0.17, 0], "children": [
                {"name": f"Week{w}", "pos": [WEEK_X0 + WEEK_DX * w, 0, 0], "children": [
                    sprite_obj("Bar", "ugolok/polosa", [0, 0, 0], 11, scale=[0.05, 1, 1]),
                    sprite_obj("Box", "ugolok/dorojka", [0, 0, 0], 10, scale=[0.05, 0.79, 1])]}
                for w in range(8)]}]})
    path = lambda k, part: f"/StranicaUspehov/Stroki/Stroka{k}/{part}"
    uspehi = {"name": "StranicaUspehov", "children": [
        corner_text("Sovet", "", [0, 3.45, 0], 0.36, color="#6D4C41"),
        corner_text("Trend", "", [0, 3.05, 0], 0.28, color="#6D4C41"),
        corner_text("Vremya", "", [0, -3.2, 0], 0.28, color="#6D4C41"),
        {"name": "Stroki", "children": rows},
        corner_wide_button("KnopkaNastroiki", "Звук и касания", [-2.2, -4.05, 0], "/ParentCorner", "TurnPage"),
        corner_wide_button("KnopkaSbrosit", "Сбросить ответы", [2.2, -4.05, 0], "/ParentCorner", "AskReset")]}
    nastroiki = {"name": "StranicaNastroek", "active": False, "children": [
        corner_text("Podzagolovok", "Громкость и управление", [0, 3.45, 0], 0.36, color="#6D4C41")] +
        [level_row(*r) for r in LEVEL_ROWS] + [tap_pick_row(), store_gate_row(),
        corner_wide_button("KnopkaUspehi", "Успехи ребёнка", [-2.2, -4.05, 0], "/ParentCorner", "TurnPage"),
        corner_wide_button("VoiceButton", "Голос родителя", [2.2, -4.05, 0], "/ParentVoice", "Open")]}
    voice, voice_script = voice_page()
    objs = [camera("#F6F1EA"), fading(False), sprite_obj("Fon", "ugolok/fon", [0, 0, 0], -100),
            corner_text("Zagolovok", "Уголок для родителей", [0, 4.2, 0], 0.62),
            uspehi, nastroiki, voice, voice_script,
            {"name": "ParentCorner", "components": [
                {"type": "ParentCorner", "barLength": 3.0,
                 "swatches": [path(k, "Obrazec") for k in range(12)],
                 "colourNames": [path(k, "Imya") for k in range(12)],
                 "pickingBars": [path(k, "Dorojka/Polosa") for k in range(12)],
                 "sortingBars": [path(k, "Dorojka/PolosaSort") for k in range(12)],
                 "weekBars": [path(k, f"Nedeli/Week{w}/Bar") for k in range(12) for w in range(8)],
                 "weekBoxes": [path(k, f"Nedeli/Week{w}/Box") for k in range(12) for w in range(8)],
                 "weekBarHeight": 0.3, "trend": "/StranicaUspehov/Trend", "playTime": "/StranicaUspehov/Vremya",
                 "figureLines": [path(k, "Chislo") for k in range(12)],
                 "palette": [c["hex"] for c in COLORS], "advice": "/StranicaUspehov/Sovet",
                 "progressPage": "/StranicaUspehov", "settingsPage": "/StranicaNastroek"}]},
            sprite_obj("Zakrit", "parent/zakrit", [6.9, 4.1, 0], 50, scale=0.8, extra=[
                {"type": "CircleShape", "radius": 0.95, "isZone": True},
                {"type": "SceneManagement"},
                {"type": "Button", "whenTapped": [{"target": "/Zakrit", "method": "OpenScene", "arg": "Main"}]},
                pinned("RIGHT", -1.1, 4.1)]),
            {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "Main"}]}]
    write("ParentCorner", objs)


if __name__ == "__main__":
    parent_corner()
    keypad_gate()
    main_menu()
    domiki()
    menu_igr()
    menu_raskraska()
    ourgames()
