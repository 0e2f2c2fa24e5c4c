#!/usr/bin/env python3
"""Writes the scenes of the fruit, objects, flower and bird games (Frukti, Predmeti, Cveti, Ptici)
and the flower, vase and bird templates they copy.

The pictures each game shows come from the lists in tools/art/make_quiz_art.py, so a picture added
there is drawn and dealt alike. Run from the repository root:
    python3 tools/scenes/make_quiz_scenes.py
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import make_quiz_art as art  # noqa: E402

SCENES = os.path.join(ROOT, "assets", "scenes")
TEMPLATES = os.path.join(ROOT, "assets", "templates")
PAL = json.load(open(os.path.join(ROOT, "assets", "art", "palette.json")))
COLORS = PAL["colors"]  # in MyColors order
BY_NAME = {c["name"]: c for c in COLORS}
OUTLINE = "#3B2A20"

PRAISE = ["audio:voice/molodec", "audio:voice/otlichno", "audio:voice/umnica", "audio:voice/zdorovo"]
CONSOLE = ["audio:voice/poprobui_eshe", "audio:voice/posmotri_vnimatelno", "audio:voice/quiz/eto_drugoi"]
FINAL = ["audio:voice/ti_vse_nashel", "audio:voice/ti_umnica"]
CLOSING = "audio:voice/vse_pravilno"
NAMES = [f"audio:voice/{c['voice']}" for c in COLORS]            # "Красный!"
GENITIVE = [f"audio:voice/{c['voiceGenitive']}" for c in COLORS]  # "... красного цвета"


def write(folder, name, data):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def camera(bg):
    return {"name": "Main Camera", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": bg}, {"type": "CameraScale"}]}


def common(fon, bg):
    return [camera(bg), {"template": "Fading", "name": "Fading"},
            {"name": "Fon", "components": [{"type": "SpriteView", "sprite": fon, "drawOrder": -100}]},
            {"name": "BackMenu", "components": [{"type": "BackMenu", "sceneName": "MenuIgr"}]}]


def buttons():
    """Home at the top left of every screen; replay waits out of sight until the finale."""
    return [
        {"name": "KnopkaDomoy", "pos": [-6.9, 3.9], "components": [
            {"type": "SpriteView", "sprite": "art:quiz/shariki/knopka_domoy", "drawOrder": 80},
            # buttons take taps only: nothing of the game's physics rests on them
            {"type": "CircleShape", "radius": 0.9, "isZone": True},
            {"type": "SceneManagement"},
            {"type": "Button", "whenTapped": [{"target": "/KnopkaDomoy", "method": "OpenScene", "arg": "Main"}]},
            {"type": "ScreenRelativePosition", "screenEdge": "LEFT", "xOffset": 1.1, "yOffset": 3.9,
             "localPosition": False, "useSafeArea": True}]},
        {"name": "KnopkaObnovit", "active": False, "pos": [9.5, -6.5], "components": [
            {"type": "SpriteView", "sprite": "art:quiz/shariki/knopka_obnovit", "drawOrder": 80},
            {"type": "CircleShape", "radius": 0.9, "isZone": True},
            {"type": "SceneManagement"},
            {"type": "Button", "whenTapped": [{"target": "/KnopkaObnovit", "method": "OpenActiveScene"}]},
            {"type": "SoundPlayer", "clip": "audio:sfx/applause", "volume": 0.6, "playOnWake": True}]},
    ]


def label():
    # A tap on the colour's name says the task again (TaskReminder on /Igra).
    return {"name": "Nadpis", "pos": [0, 3.45], "scale": 0, "components": [
        {"type": "BoxShape", "size": [6, 1.4], "isZone": True},
        {"type": "TouchBindings", "whenTapped": [{"target": "/Igra", "method": "SayAgain"}]},
        {"type": "Text", "text": "", "fontSize": 1.3, "bold": True, "outlineColor": OUTLINE, "drawOrder": 60}]}


# ---- fruit and objects -----------------------------------------------------------------------

FRAME_X = [-4.8, -1.6, 1.6, 4.8]
FRAME_Y = -0.3


def frames(objects_game):
    out = []
    for i, x in enumerate(FRAME_X):
        path = f"/Ramki/Ramka{i}"
        script = {"type": "RamkaFrukta", "kartinka": path + "/Kartinka", "igraPredmeti": objects_game}
        script["pc" if objects_game else "fc"] = "/Igra"
        out.append({"name": f"Ramka{i}", "pos": [x, FRAME_Y], "components": [
            {"type": "SpriteView", "sprite": "art:quiz/frukti/ramka", "drawOrder": 10},
            {"type": "BoxShape", "size": [2.9, 2.9]},
            {"type": "SoundPlayer", "clip": "audio:sfx/pop_in"},
            script], "children": [
            {"name": "Podlojka", "components": [
                {"type": "SpriteView", "sprite": "art:quiz/frukti/podlojka", "drawOrder": 5}]},
            {"name": "Kartinka", "scale": 0, "components": [
                {"type": "SpriteView", "sprite": None, "drawOrder": 12}]}]})
    return {"name": "Ramki", "children": out}


def frame_scene(objects_game):
    shared = {
        "massivRamok": [f"/Ramki/Ramka{i}" for i in range(len(FRAME_X))],
        "pravilnieClipi": PRAISE, "nePravilnieClipi": CONSOLE, "buttonAus": "/KnopkaZvuk",
        "massivClipovTiUmnica": FINAL, "vsepravilno": CLOSING, "nazvanieCveta": "/Nadpis",
        "knopkaObnovit": "/KnopkaObnovit", "knopkaDomoy": "/KnopkaDomoy", "massivClipovCvetov": GENITIVE,
    }
    if objects_game:
        every = [(c, n) for c, names in art.OBJECTS.items() for n in names]
        table = []
        for c, names in art.OBJECTS.items():
            wrong = [f"art:quiz/predmeti/{n}" for oc, n in every if oc != c]
            table.append({"myColor": c,
                          "massivPravilnixSpritov": [f"art:quiz/predmeti/{n}" for n in names],
                          "massivNePravilnixSpritov": wrong,
                          "nazvanieCveta": BY_NAME[c]["ru"].capitalize(), "nazvanieColor": BY_NAME[c]["hex"]})
        ctl = {"type": "PredmetiController", "massivPredmetov": table, **shared,
               "naidiKartinkiClip": "audio:voice/quiz/naidi_kartinku", "cvetClip": "audio:voice/cveta"}
        name, fon, bg = "Predmeti", "art:quiz/predmeti/fon", "#E8F4FD"
    else:
        table = [{"myColor": c, "nazvanieColor": BY_NAME[c]["hex"],
                  "massivSpritov": [f"art:quiz/frukti/{n}" for n in names],
                  "nazvanieCveta": BY_NAME[c]["ru"].capitalize()} for c, names in art.FRUITS.items()]
        ctl = {"type": "FruktiController", "massivFruktov": table, **shared,
               "naidifruktiClip": "audio:voice/naidi_frukt", "cvetaClip": "audio:voice/cveta"}
        name, fon, bg = "Frukti", "art:quiz/frukti/fon", "#FFF3E0"
    # The task is said again with each deal's own request, which the controller opens and closes.
    again = {"type": "TaskReminder", "voices": ["/Igra"], "taskMethod": "OzvuchitZadachu", "standing": False}
    objs = common(fon, bg) + [
        {"name": "Igra", "components": [again, {"type": "SoundPlayer"}, ctl]},
        {"name": "KnopkaZvuk", "components": [{"type": "SoundPlayer", "clip": "audio:sfx/tap"}]},
        frames(objects_game), label()] + buttons()
    write(SCENES, name, {"objects": objs})


# ---- flowers and birds -----------------------------------------------------------------------

SLOT_X = [-4.8, 0, 4.8]


def picture_template(name, sprite, order=0):
    return {"name": name, "components": [{"type": "SpriteView", "sprite": sprite, "drawOrder": order}]}


# The spoken layout is the task, said again after quiet until the finale closes it.
AGAIN = {"type": "TaskReminder", "voices": ["/Igra", "/Informacia"], "task": "/Informacia"}


def info_voice(clip):
    # The layout is the question; this says so once as the scene opens.
    return {"name": "Informacia", "components": [{"type": "SoundPlayer", "clip": clip, "playOnWake": True}]}


def cveti():
    table = []
    for c in art.FLOWERS:
        f = art.FILE[c]
        write(TEMPLATES, f"Cvetok_{f}", picture_template("Cvetok", f"art:quiz/cveti/cvetok_{f}"))
        write(TEMPLATES, f"Vaza_{f}", picture_template("Vaza", f"art:quiz/cveti/vaza_{f}"))
        table.append({"vazPrefab": f"template:Vaza_{f}", "cvetokPrefab": f"template:Cvetok_{f}", "color": c})
    # A flower is drawn under the vases (its stem goes behind the vase's front) and above them
    # while it is carried (lifted by 2).
    flowers = [{"name": f"Cvetok{i}", "pos": [x, 1.5], "components": [
        {"type": "DrawGroup", "drawOrder": 10},
        {"type": "BoxShape", "size": [1.9, 3.2]},
        {"type": "Animator", "controller": "anim:quiz/cveti/cvetok"},
        {"type": "Cvetok"}]} for i, x in enumerate(SLOT_X)]
    vases = [{"name": f"Vaza{i}", "pos": [x, -3.0], "components": [
        {"type": "DrawGroup", "drawOrder": 11},
        {"type": "BoxShape", "size": [2.2, 2.5]},
        {"type": "SoundPlayer", "clip": "audio:sfx/ding", "volume": 0.7},
        {"type": "Vaz", "CC": "/Igra", "informaciaAus": "/Informacia"}]} for i, x in enumerate(SLOT_X)]
    ctl = {"type": "CvetokController", "massivVaz": [f"/Vazi/Vaza{i}" for i in range(3)],
           "massivCvetochek": [f"/Cveti/Cvetok{i}" for i in range(3)], "massivVazICvetov": table,
           "massivClipovTiUmnica": FINAL, "vsepravilno": CLOSING, "knopkaObnovit": "/KnopkaObnovit",
           "knopkaDomoy": "/KnopkaDomoy", "pravilnieClipi": PRAISE, "massivClipovCvetov": NAMES,
           "popClip": "audio:sfx/pop_in"}
    objs = common("art:quiz/cveti/fon", "#F1F8E9") + [
        {"name": "Igra", "components": [AGAIN, {"type": "SoundPlayer"}, ctl]},
        info_voice("audio:voice/pomogi_cvetochkam"),
        {"name": "Vazi", "children": vases}, {"name": "Cveti", "children": flowers}] + buttons()
    write(SCENES, "Cveti", {"objects": objs})


def ptici():
    table = []
    for c in art.BIRDS:
        f = art.FILE[c]
        write(TEMPLATES, f"Ptichka_{f}", picture_template("Ptichka", f"art:quiz/ptici/ptichka_{f}"))
        table.append({"ptichkaPrefab": f"template:Ptichka_{f}", "color": c, "domColor": BY_NAME[c]["hex"]})
    birds = [{"name": f"Ptichka{i}", "pos": [x, 2.0], "scale": 0, "components": [
        {"type": "DrawGroup", "drawOrder": 20},
        {"type": "BoxShape", "size": [2.0, 1.8]},
        {"type": "Ptichka"}]} for i, x in enumerate(SLOT_X)]
    houses = []
    for i, x in enumerate(SLOT_X):
        path = f"/Domiki/Domik{i}"
        houses.append({"name": f"Domik{i}", "pos": [x, -1.9], "scale": 0, "components": [
            {"type": "SpriteView", "sprite": "art:quiz/ptici/domik", "drawOrder": 5},
            {"type": "BoxShape", "size": [3.0, 3.8]},
            {"type": "SoundPlayer", "clip": "audio:sfx/chirik"},
            {"type": "Domik", "spriteRenderer": path, "PC": "/Igra", "informaciaAus": "/Informacia",
             "glaza": path + "/Glaza"}], "children": [
            # Over the entrance; its point is where an accepted bird flies.
            {"name": "Glaza", "active": False, "pos": [0, -0.2], "components": [
                {"type": "SpriteView", "sprite": "art:quiz/ptici/glaza", "drawOrder": 6}]}]})
    ctl = {"type": "PtichkaController", "massivPrefabs": table,
           "massivPtichek": [f"/Ptichki/Ptichka{i}" for i in range(3)],
           "massivDomikov": [f"/Domiki/Domik{i}" for i in range(3)], "ptichkaScale": [[1, 1, 1]] * 3,
           "massivClipovTiUmnica": FINAL, "vsepravilno": CLOSING, "knopkaObnovit": "/KnopkaObnovit",
           "knopkaDomoy": "/KnopkaDomoy", "pravilnieClipi": PRAISE, "popClip": "audio:sfx/pop_in",
           "massivClipovCvetov": NAMES}
    objs = common("art:quiz/ptici/fon", "#E1F5FE") + [
        {"name": "Igra", "components": [AGAIN, {"type": "SoundPlayer"}, ctl]},
        info_voice("audio:voice/pomogi_ptichkam"),
        {"name": "Domiki", "children": houses}, {"name": "Ptichki", "children": birds}] + buttons() + [
        # Offered after the finale; rating itself goes through the parental gate.
        {"template": "OkoshkoOcenit", "name": "OkoshkoOcenit"},
        {"template": "ParentControl", "name": "ParentControl"},
        {"template": "ParentalControl", "name": "ParentalControl"}]
    write(SCENES, "Ptici", {"objects": objs})


if __name__ == "__main__":
    frame_scene(False)
    frame_scene(True)
    cveti()
    ptici()
