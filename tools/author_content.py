#!/usr/bin/env python3
"""Writes the game's built pieces (track pieces, gates, runner, orb, interface, scene) and their
materials as JSON.

This script is the one source of the files it writes: change them here, then run
    python3 tools/author_content.py            (rewrites content/)
    python3 tools/author_content.py OUT_DIR    (writes the same files under OUT_DIR)
A test writes them into a scratch folder and fails when content/ differs, so a hand edit of a
generated file is caught. The levels are a designer's: the level records, their list
(records/levels_data.json), the palettes and the finish ladders (prefabs/track/finish_steps_*.json)
are edited by hand, as are the stickman bodies in prefabs/bodies/, the sound recipes and the other
records.
"""
import json
import math
import os
import sys

# Set before anything is written: the material table below writes its files as the module loads.
ROOT = (sys.argv[1] if __name__ == "__main__" and len(sys.argv) > 1
        else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
TRACK_WIDTH = 10.0
STAGES = 6
# Which world label keeps clear of which: a label fades where it would cover one of a higher rank
# (and wherever it would cover the interface). A gate's number is read before every choice.
LABEL_RANKS = {"step": 1, "runner": 2, "gate": 3}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def obj(name, components=(), children=(), pos=None, rot=None, scale=None, active=None, tag=None, prefab=None, modify=None):
    o = {"name": name}
    if prefab:
        o["prefab"] = prefab
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["localPosition"] = list(pos)
    if rot is not None:
        o["localRotation"] = list(rot)
    if scale is not None:
        o["localScale"] = scale if isinstance(scale, (int, float)) else list(scale)
    if components:
        o["components"] = list(components)
    if modify:
        o["modify"] = modify
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def mesh(name, mesh_name, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, children=()):
    return obj(name, [comp("MeshRenderer", mesh=mesh_name, material=material)], children, pos=pos, rot=rot, scale=scale)


def material(name, color, shading="Lit", transparent=False, fog=True, emission=0.0, dim=None):
    colors = {"_BaseColor": color}
    if dim:
        colors["_ColorDim"] = dim
    write("materials/%s.json" % name, {"type": "Material", "shading": shading, "transparent": transparent,
                                        "fog": fog, "emission": emission, "colors": colors})
    return "materials/%s.json" % name


# ---------------------------------------------------------------- materials

M = {
    "road": material("track_road", "#aab6cc"),
    "edge": material("track_edge", "#ff8a3d"),
    "mark": material("lane_mark", "#ffffff", shading="Unlit"),
    "ground": material("ground", "#4fb8a0"),
    "post": material("gate_post", "#ffffff"),
    "gold": material("gold", "#ffc933", emission=0.15),
    "orb": material("energy_orb", "#8ff6ff", shading="Unlit"),
    "white": material("banner_white", "#ffffff"),
    "dark": material("banner_dark", "#27324a"),
    "step": material("finish_step", "#ffffff"),  # the finish ladders' steps
    "gem": material("item_gem", "#5df2a0", emission=0.2),
}


# ---------------------------------------------------------------- track pieces

def spline_points(points):
    return [{"position": list(p), "size": s} for p, s in points]


def straight_points(length, width=TRACK_WIDTH):
    return spline_points([((0, 0, 0), width), ((0, 0, length / 2), width), ((0, 0, length), width)])


def bend_points(angle_deg, radius, lead=4.0, width=TRACK_WIDTH):
    """A straight lead-in, an arc turning by angle_deg (positive: right), a straight lead-out."""
    pts = [((0, 0, 0), width), ((0, 0, lead), width)]
    a = math.radians(abs(angle_deg))
    sign = 1 if angle_deg > 0 else -1
    steps = 6
    for i in range(1, steps + 1):
        t = a * i / steps
        x = sign * radius * (1 - math.cos(t))
        z = lead + radius * math.sin(t)
        pts.append(((round(x, 4), 0, round(z, 4)), width))
    ex, _, ez = pts[-1][0]
    d = (sign * math.sin(a), 0, math.cos(a))
    pts.append(((round(ex + d[0] * lead, 4), 0, round(ez + d[2] * lead, 4)), width))
    return spline_points(pts)


def slope_points(length, rise, width=TRACK_WIDTH):
    pts = []
    for i in range(7):
        t = i / 6
        # Smooth step in height, so both ends meet level track without a kink.
        h = rise * (3 * t * t - 2 * t * t * t)
        pts.append(((0, round(h, 4), round(length * t, 4)), width))
    return spline_points(pts)


def surface_children():
    return [
        obj("Road", [comp("MeshRenderer", mesh="Box", material=M["road"])]),
        obj("Edges", [comp("MeshRenderer", mesh="Box", material=M["edge"])]),
        obj("Marks", [comp("MeshRenderer", mesh="Box", material=M["mark"])]),
    ]


def surface(root):
    return comp("TrackSurface", spline=root + "#TrackSpline", road=root + "/Road#MeshRenderer",
                edges=root + "/Edges#MeshRenderer", marks=root + "/Marks#MeshRenderer")


def piece(name, points, chunk_type="Chunk", kind="Traversal", extra_fields=None, children=()):
    fields = {"Type": kind, "ChunkSpline": name + "#TrackSpline"}
    fields.update(extra_fields or {})
    return obj(name, [comp("TrackSpline", points=points), comp(chunk_type, **fields), surface(name)],
               surface_children() + list(children))


# ---------------------------------------------------------------- stickmen

def stage_path(i):
    return "prefabs/bodies/stage_%d.json" % i


def bodies(prefix):
    return [obj("Body%d" % i, prefab=stage_path(i), active=(i == 0)) for i in range(STAGES)]


def burst(name, palette, count=24, speed=(3, 7), size=(0.15, 0.35), life=(0.4, 0.8), gravity=6.0, pos=(0, 1, 0), look="Standard"):
    return obj(name, [comp("ParticleEffect", capacity=count, bursts=[{"time": 0, "count": count}],
                           lifetimeMin=life[0], lifetimeMax=life[1], speedMin=speed[0], speedMax=speed[1],
                           sizeMin=size[0], sizeMax=size[1], palette=palette, gravity=gravity, look=look,
                           colorOverLife=["#ffffffff", "#ffffff00"])], pos=pos)


def text_tween_pop(target):
    return comp("TweenPlayer", tweens=[
        {"kind": "Scale", "target": target, "from": [1, 1, 1, 0], "to": [1.5, 1.5, 1.5, 0], "duration": 0.08, "ease": "OutQuad"},
        {"kind": "Scale", "target": target, "from": [1.5, 1.5, 1.5, 0], "to": [1, 1, 1, 0], "duration": 0.15, "delay": 0.08, "ease": "OutBack"}])


# ---------------------------------------------------------------- gates

def gate(name, group_path, gate_size):
    """A gate whose trigger fills its whole slot, so a row leaves no gap between its gates."""
    p = group_path + "/" + name
    stick = p + "/Stickman"
    label = p + "/LevelParent"
    return obj(name, [
        comp("BoxCollider", center=[0, 1.5, 0], size=[gate_size, 3.0, 0.6]),
        comp("Gate", left=p + "/PostLeft#MeshRenderer", right=p + "/PostRight#MeshRenderer",
             gradient=p + "/Gradient#MeshRenderer", tweenLevel=p + "#TweenPlayer",
             gateStickman=stick + "#GateStickman", levelLabel=label + "/Label#TextLabel",
             levelParent=label + "#Transform", tweenScale=stick + "#TweenPlayer", cueLabel=label + "/Cue#TextLabel"),
        comp("TweenPlayer", tweens=[
            {"kind": "Scale", "target": label, "from": [1, 1, 1, 0], "to": [1.6, 1.6, 1.6, 0], "duration": 0.12, "ease": "OutQuad"},
            {"kind": "Scale", "target": label, "from": [1.6, 1.6, 1.6, 0], "to": [0, 0, 0, 0], "duration": 0.25, "delay": 0.12, "ease": "InBack"}]),
    ], [
        mesh("PostLeft", "Box", M["post"], pos=(-2, 1.6, 0), scale=(0.45, 3.2, 0.45)),
        mesh("PostRight", "Box", M["post"], pos=(2, 1.6, 0), scale=(0.45, 3.2, 0.45)),
        obj("Gradient", [comp("MeshRenderer", mesh="Quad", material="materials/blue_gradient.json")],
            pos=(0, 1.5, 0), scale=(gate_size - 0.6, 3.0, 1)),
        obj("Stickman", [
            comp("CapsuleCollider", center=[0, 1, 0], radius=0.6, height=2.0),
            comp("GateStickman", impactEffect=stick + "/Impact#ParticleEffect", mergeEffect=stick + "/Merge#ParticleEffect",
                 disappearEffect=stick + "/Impact#ParticleEffect",
                 bodies=[stick + "/Body%d#PlayerBody" % i for i in range(STAGES)]),
            comp("TweenPlayer", tweens=[{"kind": "Scale", "from": [0, 0, 0, 0], "to": [1, 1, 1, 0], "duration": 0.35, "ease": "OutBack"}]),
        ], bodies("Gate") + [
            burst("Impact", ["#ffffff", "#ffd23f", "#ff6b6b"], count=28),
            burst("Merge", ["#7fc8ff", "#ffffff"], count=20, gravity=-2.0),
        ], pos=(0, 0, 2.2), rot=(0, 180, 0), tag="GateStickman"),
        obj("LevelParent", [], [
            obj("Label", [comp("TextLabel", text="0", fontSize=1.3, outline=0.08, color="#ffffff"), comp("TextFog", rank=LABEL_RANKS["gate"])]),
            obj("Cue", [comp("TextLabel", text="", fontSize=0.9, outline=0.1, color="#ffffff"), comp("TextFog", rank=LABEL_RANKS["gate"])],
                pos=(1.25, 0.45, 0)),
        ], active=False),
    ], tag="Gate")


def gate_group(count, gate_size):
    path = "GateGroup"
    names = ["Gate%d" % i for i in range(count)]
    return obj(path, [comp("GateGroup", towerLeft=path + "/TowerLeft#MeshRenderer", towerRight=path + "/TowerRight#MeshRenderer",
                           gateSize=gate_size, towerSpace=0.8, distance=30,
                           gates=[{"gateType": "ENEMY", "level": 0} for _ in range(count)],
                           possibleGates=[path + "/" + n + "#Gate" for n in names])],
               [mesh("TowerLeft", "Box", "materials/red_tower.json", pos=(-6, -2, 0), scale=(1.2, 10, 1.2)),
                mesh("TowerRight", "Box", "materials/blue_tower.json", pos=(6, -2, 0), scale=(1.2, 10, 1.2))]
               + [gate(n, path, gate_size) for n in names])


def gate_piece(name, count, gate_size):
    g = gate_group(count, gate_size)
    # Paths inside the piece start with the piece's name.
    text = json.dumps(g).replace('"GateGroup/', '"%s/GateGroup/' % name)
    g = json.loads(text)
    g["components"][0]["towerLeft"] = name + "/GateGroup/TowerLeft#MeshRenderer"
    g["components"][0]["towerRight"] = name + "/GateGroup/TowerRight#MeshRenderer"
    g["localPosition"] = [0, 0, 20]
    return piece(name, straight_points(30), "GateChunk", "Gameplay", {"GateGroup": name + "/GateGroup#GateGroup"}, [g])


def item_piece(name, level, x):
    item = obj("Item", [comp("SphereCollider", center=[0, 1, 0], radius=1.0), comp("ItemPickup", level=level),
                        comp("TweenPlayer", tweens=[{"kind": "Rotation", "target": name + "/Item/Gem", "from": [0, 0, 0, 0],
                                                     "to": [0, 360, 0, 0], "duration": 1.6, "loop": "Loop"}])],
               [mesh("Gem", "Box", M["gem"], pos=(0, 1.2, 0), rot=(45, 0, 45), scale=(0.9, 0.9, 0.9)),
                obj("Label", [comp("TextLabel", text="+%d" % level, fontSize=1.0, outline=0.08, color="#d9ffe9"), comp("TextFog")], pos=(0, 2.6, 0))],
               pos=(x, 0, 15), tag="ItemPickup")
    return piece(name, straight_points(30), "ItemChunk", "Gameplay", {"ItemPickup": name + "/Item#ItemPickup"}, [item])


def finish_piece():
    name = "Finish"
    banner = [mesh("PostL", "Box", M["white"], pos=(-5.6, 3, 12), scale=(0.6, 6, 0.6)),
              mesh("PostR", "Box", M["white"], pos=(5.6, 3, 12), scale=(0.6, 6, 0.6)),
              mesh("Banner", "Box", M["dark"], pos=(0, 6.2, 12), scale=(11.8, 1.2, 0.4)),
              obj("Title", [comp("TextLabel", text="FINISH", fontSize=0.9, outline=0.06, color="#ffffff"), comp("TextFog", rank=LABEL_RANKS["step"])],
                  pos=(0, 6.2, 11.7))]
    checker = []
    for i in range(10):
        for j in range(2):
            mat = M["white"] if (i + j) % 2 == 0 else M["dark"]
            checker.append(mesh("Check%d_%d" % (i, j), "Box", mat, pos=(-4.5 + i, 0.01, 11.5 + j), scale=(1, 0.04, 1)))
    confetti = obj("Confetti", [comp("ParticleEffect", capacity=160, bursts=[{"time": 0, "count": 160}], lifetimeMin=1.6,
                                     lifetimeMax=2.6, speedMin=6, speedMax=12, sizeMin=0.18, sizeMax=0.32, look="Confetti",
                                     shape="Cone", coneAngle=35, gravity=9)], pos=(0, 1, 16), rot=(-90, 0, 0))
    root = piece(name, straight_points(24), "FinishChunk", "Connection", {"ConfettiFx": name + "/Confetti#ParticleEffect"},
                 banner + checker + [confetti])
    root["components"].append(comp("BoxCollider", center=[0, 1.5, 12], size=[TRACK_WIDTH, 3, 1]))
    return root


def start_piece():
    # The road goes on behind the start line, so the camera never looks past its end.
    apron = [mesh("Apron", "Box", M["road"], pos=(0, -0.5, -15), scale=(TRACK_WIDTH, 1, 30)),
             mesh("ApronEdgeL", "Box", M["edge"], pos=(-TRACK_WIDTH / 2 + 0.175, 0.125, -15), scale=(0.35, 0.25, 30)),
             mesh("ApronEdgeR", "Box", M["edge"], pos=(TRACK_WIDTH / 2 - 0.175, 0.125, -15), scale=(0.35, 0.25, 30))]
    return piece("Start", straight_points(16), "Chunk", "Connection", children=apron)


def write_pieces():
    pieces = {
        "start": start_piece(),
        "straight": piece("Straight", straight_points(30)),
        "curve_left": piece("CurveLeft", bend_points(-45, 22)),
        "curve_right": piece("CurveRight", bend_points(45, 22)),
        "slope_up": piece("SlopeUp", slope_points(30, 4)),
        "slope_down": piece("SlopeDown", slope_points(30, -4)),
        # A row spans the whole track, so every lateral position the runner reaches meets a gate.
        "gate2": gate_piece("Gate2", 2, TRACK_WIDTH / 2),
        "gate3": gate_piece("Gate3", 3, round(TRACK_WIDTH / 3, 4)),
        "item_left": item_piece("ItemLeft", 3, -3),
        "item_right": item_piece("ItemRight", 5, 3),
        "finish": finish_piece(),
    }
    for file, data in pieces.items():
        write("prefabs/track/%s.json" % file, data)


# ---------------------------------------------------------------- runner

def runner():
    r = "Runner"
    steer = r + "/Steer"
    level = steer + "/Level"
    return obj(r, [
        comp("Player", playerControl=steer + "#PlayerControl", playerCombat=steer + "#PlayerCombat",
             playerLevel=level + "#PlayerLevel", playerFollower=r + "#TrackFollower"),
        comp("TrackFollower", follow=False, followSpeed=10),
        comp("Rigidbody"),
    ], [
        # Held in one hand, the thumb rests near the middle of the screen and sweeps about a
        # quarter of its width to either side without a change of grip: that sweep takes the
        # runner from the middle to an edge, so the whole 10 m track is half the screen (20 m a
        # screen width). Keys cross it in 0.8 s; the glide closes all but e^-10 of a gap in a second.
        obj("Steer", [comp("PlayerControl", mobileSpeed=20, pcSpeed=20, keySpeed=12.5, xMultiplier=10),
                      comp("PlayerCombat"),
                      comp("CapsuleCollider", center=[0, 1, 0], radius=0.45, height=2.0)], [
            obj("Level", [comp("PlayerLevel", tweenText=r + "/LevelLabel#TweenPlayer", levelLabel=r + "/LevelLabel/Text#TextLabel",
                               bodies=[level + "/Body%d#PlayerBody" % i for i in range(STAGES)],
                               levelUpEnergy="prefabs/orb.json#LevelUpEnergy", levelUpParticle=level + "/LevelUpFx#ParticleEffect",
                               levelTextPrefab=r + "/GainLabel#LevelUpTextPrefab")],
                bodies("Runner") + [burst("LevelUpFx", ["#8ff6ff", "#ffffff", "#ffe066"], count=30, gravity=-1.0, life=(0.4, 0.7))]),
        ], tag="Player"),
        obj("LevelLabel", [comp("LookAtCamera", playerLevel=level + "#PlayerLevel", offset=[0, 0.35, 0]),
                           text_tween_pop(r + "/LevelLabel/Text")], [
            obj("Text", [comp("TextLabel", text="1", fontSize=1.25, outline=0.08, color="#ffffff"), comp("TextFog", rank=LABEL_RANKS["runner"], claimDown=steer + "#Transform")]),
        ]),
        # The tween first: the label is moved in from the edge at the size the tween gives it this frame.
        obj("GainLabel", [comp("TweenPlayer", tweens=[
                              {"kind": "Scale", "from": [0, 0, 0, 0], "to": [1.25, 1.25, 1.25, 0], "duration": 0.12, "ease": "OutBack"},
                              {"kind": "Scale", "from": [1.25, 1.25, 1.25, 0], "to": [1, 1, 1, 0], "duration": 0.1, "delay": 0.12},
                              {"kind": "LocalPosition", "target": r + "/GainLabel/Text", "from": [0, 1.3, 0, 0], "to": [0, 3.2, 0, 0],
                               "duration": 0.9, "ease": "OutCubic"},
                              {"kind": "Alpha", "target": r + "/GainLabel/Text", "from": [1, 0, 0, 0], "to": [0, 0, 0, 0], "duration": 0.35, "delay": 0.55},
                          ]), comp("LevelUpTextPrefab", levelLabelTween=r + "/GainLabel#TweenPlayer", levelText=r + "/GainLabel/Text#TextLabel")], [
            # Starts above the runner's own level number, which stands at the same anchor, and rises.
            obj("Text", [comp("TextLabel", text="", fontSize=0.9, outline=0.08, color="#ffe14d", alpha=0)], pos=(0, 1.3, 0)),
        ], scale=(0, 0, 0)),
        obj("CameraAnchor", [], pos=(0, 10, -11), rot=(26, 0, 0)),
    ])


def orb():
    return obj("Orb", [comp("LevelUpEnergy", totalTime=0.3), comp("MeshRenderer", mesh="Sphere", material=M["orb"])], scale=(0.45, 0.45, 0.45))


# ---------------------------------------------------------------- interface

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor_min), anchorMax=list(anchor_max or anchor_min), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    return rect((0, 0), (1, 1), size=(0, 0))


def label(name, text, pos, size, font, color="#ffffff", anchor=(0.5, 0.5), outline=0.0, align="Center", extra=(), fit=False):
    fields = {"fitWidth": True} if fit else {}
    return obj(name, [rect(anchor, pos=pos, size=size), comp("TextLabel", text=text, fontSize=font, color=color,
                                                             outline=outline, alignment=align, **fields)] + list(extra))


def image(name, color, pos, size, shape="RoundedRect", param=24, anchor=(0.5, 0.5), raycast=True, children=(), extra=()):
    return obj(name, [rect(anchor, pos=pos, size=size), comp("Image", color=color, shape=shape, param=param, raycastTarget=raycast)]
               + list(extra), children)


def landscape(anchor, pos):
    """Where an element goes instead on a screen wider than tall."""
    return comp("LandscapePlace", anchor=list(anchor), anchoredPosition=list(pos))


def shade(color, blocks=True):
    """A full-screen tint; a popup's shade also catches taps meant for what lies beneath."""
    return obj("Shade", [stretch(), comp("Image", color=color, shape="Solid", raycastTarget=blocks)])


CLICK = {"target": "Services#SoundManager", "method": "PlayClick"}


def button(name, color, pos, size, calls, children=(), anchor=(0.5, 0.5), extra=()):
    return obj(name, [rect(anchor, pos=pos, size=size), comp("Image", color=color, shape="RoundedRect", param=40),
                      comp("Button", onClick=[CLICK] + list(calls))] + list(extra), children)


def screen(name, type_, fields, children, active=False):
    return obj(name, [stretch(), comp("UiGroup"), comp(type_, canvasGroup="Canvas/" + name + "#UiGroup", **fields)], children,
               active=active)


def coin_counter(path, anchor=(1, 1), pos=(-60, -80)):
    # Room for six digits beside the icon; longer amounts shrink.
    return obj("Coins", [rect(anchor, pos=pos, size=(340, 110), pivot=(1, 1)),
                         comp("Image", color="#00000055", shape="RoundedRect", param=55, raycastTarget=False),
                         comp("CoinWidget", coinText=path + "/Coins/Amount#TextLabel", scaleAnimation=path + "/Coins#TweenPlayer"),
                         comp("TweenPlayer", tweens=[
                             {"kind": "Scale", "from": [1, 1, 1, 0], "to": [1.12, 1.12, 1, 0], "duration": 0.06},
                             {"kind": "Scale", "from": [1.12, 1.12, 1, 0], "to": [1, 1, 1, 0], "duration": 0.12, "delay": 0.06}])], [
        image("Icon", "#ffc933", (-115, 0), (80, 80), shape="Coin", raycast=False),
        label("Amount", "0", (45, 0), (230, 90), 58, align="Right", fit=True),
    ])


def upgrade_button(name, title, effect, icon_shape, pos, path):
    p = path + "/" + name
    # A dark card with light letters: it stands out from the light roads and the dark ones alike.
    return button(name, "#27324aee", pos, (430, 300), [{"target": p + "#UpgradeButton", "method": "OnClick"}], [
        image("Badge", "#3d7bff" if name == "WeaponUpgrade" else "#ffb020", (0, 92), (96, 96), shape="Circle", raycast=False),
        image("Icon", "#ffffff", (0, 92), (66, 66), shape=icon_shape, raycast=False),
        label("Title", title, (0, 22), (400, 56), 40, color="#ffffff"),
        label("Effect", effect, (0, -20), (400, 44), 32, color="#6ee7a0"),
        label("Level", "LEVEL 1", (0, -60), (400, 40), 28, color="#b8c4d9"),
        image("Price", "#ffc933", (0, -113), (220, 64), param=32, raycast=False, children=[
            image("Coin", "#ffe38a", (-70, 0), (48, 48), shape="Coin", raycast=False),
            label("Amount", "20", (25, 0), (130, 60), 40, color="#27324a", fit=True),
        ]),
    ], anchor=(0.5, 0), extra=[comp("UpgradeButton", levelLabel=p + "/Level#TextLabel", priceLabel=p + "/Price/Amount#TextLabel")])


def settings_popup():
    p = "Canvas/Popups/Settings"
    def switch(name, text, y, method, shape):
        return [label(name + "Label", text, (-120, y), (420, 100), 56, color="#5b6b85", align="Left"),
                button(name, "#3d7bff", (220, y), (200, 130), [{"target": p + "#SettingsPopup", "method": method}], [
                    image("Icon", "#ffffff", (0, 0), (96, 96), shape=shape, raycast=False)])]
    return obj("Settings", [stretch(), comp("UiGroup"),
                            comp("SettingsPopup", canvasGroup=p + "#UiGroup", tweens=[p + "/Panel#TweenPlayer"],
                                 vibrationIcon=p + "/Panel/Vibration/Icon#Image", vibrationOn="VibrationOn", vibrationOff="VibrationOff",
                                 soundIcon=p + "/Panel/Sound/Icon#Image", musicIcon=p + "/Panel/Music/Icon#Image")], [
        shade("#0b1a3399"),
        image("Panel", "#ffffff", (0, 0), (760, 900), param=60, children=[
            label("Title", "SETTINGS", (0, 340), (700, 120), 84, color="#27324a")]
            + switch("Sound", "Sound", 170, "ToggleSound", "SoundOn")
            + switch("Music", "Music", 10, "ToggleMusic", "MusicOn")
            + switch("Vibration", "Vibration", -150, "ToggleVibration", "VibrationOn") + [
            button("Close", "#ff8a3d", (0, -330), (420, 130), [{"target": p + "#SettingsPopup", "method": "Close"}], [
                label("Text", "CLOSE", (0, 0), (380, 110), 60, outline=0.04)]),
        ], extra=[comp("TweenPlayer", tweens=[{"kind": "Scale", "from": [0.7, 0.7, 1, 0], "to": [1, 1, 1, 0], "duration": 0.3,
                                               "ease": "OutBack", "unscaledTime": True}])]),
    ], active=False)


def rewarded_popup():
    p = "Canvas/Popups/RewardedVideo"
    return obj("RewardedVideo", [stretch(), comp("UiGroup"), comp("RewardedVideoPopup", canvasGroup=p + "#UiGroup", tweens=[p + "/Panel#TweenPlayer"])], [
        shade("#000000cc"),
        image("Panel", "#1d2740", (0, 0), (820, 760), param=50, children=[
            image("Video", "#ffffff", (0, 170), (220, 220), shape="Video", raycast=False),
            label("Title", "TEST VIDEO", (0, -20), (760, 110), 72, outline=0.04),
            label("Info", "Watch to the end for the reward", (0, -110), (760, 80), 40, color="#b8c4d9"),
            button("Success", "#3ccf6e", (-170, -260), (300, 130), [{"target": p + "#RewardedVideoPopup", "method": "Success"}], [
                label("Text", "WATCHED", (0, 0), (280, 110), 48)]),
            button("Fail", "#ff5a5a", (170, -260), (300, 130), [{"target": p + "#RewardedVideoPopup", "method": "Fail"}], [
                label("Text", "SKIP", (0, 0), (280, 110), 48)]),
        ], extra=[comp("TweenPlayer", tweens=[{"kind": "Scale", "from": [0.7, 0.7, 1, 0], "to": [1, 1, 1, 0], "duration": 0.3,
                                               "ease": "OutBack", "unscaledTime": True}])]),
    ], active=False)


def popups():
    return obj("Popups", [stretch(), comp("PopupManager")], [
        settings_popup(),
        rewarded_popup(),
        # High on the screen, clear of the runner, on a dark plate with outlined letters: readable
        # over any sky or road.
        # The letters shrink to keep a margin inside the plate, whatever the notice says.
        obj("Alert", [stretch(), comp("UiGroup"), comp("AlertPopup", canvasGroup="Canvas/Popups/Alert#UiGroup", message="Canvas/Popups/Alert/Plate/Text#TextLabel")], [
            # On a landscape phone the first hints fill the middle: the notice goes above the level title.
            image("Plate", "#0b1a33cc", (0, -560), (900, 120), param=40, anchor=(0.5, 1), raycast=False, extra=[landscape((0.5, 1), (0, -75))], children=[
                label("Text", "", (0, 0), (840, 110), 56, outline=0.06, fit=True)])], active=False),
    ])


def developer_panel(menu):
    p = menu + "/DevPanel"
    calls = lambda method, args=None: [{"target": p + "#DeveloperPanel", "method": method, "args": args or []}]
    small = lambda name, text, y, c: button(name, "#27324acc", (0, y), (250, 86), c, [label("Text", text, (0, 0), (240, 80), 34)])
    return obj("DevPanel", [rect((0, 0.5), pos=(150, 120), size=(270, 760)), comp("Image", color="#00000055", shape="RoundedRect", param=30),
                            comp("DeveloperPanel")], [
        label("Title", "DEV", (0, 330), (250, 60), 36, color="#ffe14d"),
        small("Earn", "+500 coins", 240, calls("EarnCoins")),
        small("Spend", "-500 coins", 145, calls("SpendCoins")),
        small("Reset", "Delete save", 50, calls("DeletePrefs")),
        small("Level1", "Play level 1", -45, calls("PlayLevel", [0])),
        small("Level5", "Play level 5", -140, calls("PlayLevel", [4])),
        small("Level10", "Play level 10", -235, calls("PlayLevel", [9])),
        button("Video", "#27324acc", (0, -330), (250, 86), calls("TestRewardedVideo"), [
            label("Text", "Video +50", (20, 0), (200, 80), 34),
            image("Watch", "#ffffff", (-95, 0), (50, 50), shape="Video", raycast=False),
            image("Loading", "#ffffff", (-95, 0), (50, 50), shape="Spinner", raycast=False),
        ], extra=[comp("RewardVideoButton", watchAdIcon=p + "/Video/Watch", loadingAdIcon=p + "/Video/Loading")]),
    ])


def tutorial(menu):
    p = menu + "/Tutorial"
    # The hand sweeps sideways just under the runner's feet and the text stands above its number,
    # so neither crosses the runner.
    return obj("Tutorial", [rect((0.5, 0.5), pos=(0, -640), size=(10, 10)), comp("FirstRunHint")], [
        obj("Hand", [rect((0.5, 0.5), pos=(0, 0), size=(190, 190)), comp("Image", color="#ffffff", shape="Hand", raycastTarget=False),
                     comp("TutorialMovement", radiusX=230, radiusY=20, speed=2.2)]),
        label("Text", "DRAG TO STEER", (0, 940), (800, 90), 58, outline=0.05),
    ])


def settings_widget(play):
    p = play + "/SettingsPanel"
    switch = lambda name, y, method, shape: button(name, "#3d7bff", (0, y), (120, 120), [{"target": p + "#SettingsWidget", "method": method}], [
        image("Icon", "#ffffff", (0, 0), (80, 80), shape=shape, raycast=False)])
    return obj("SettingsPanel", [rect((0, 1), pos=(90, -90), size=(130, 130)),
                                 comp("SettingsWidget", tweenAnimator=p + "/Drawer#TweenPlayer", vibrationIcon=p + "/Drawer/Vibration/Icon#Image",
                                      vibrationOn="VibrationOn", vibrationOff="VibrationOff",
                                      soundIcon=p + "/Drawer/Sound/Icon#Image", musicIcon=p + "/Drawer/Music/Icon#Image")], [
        # Folded: transparent, so it takes no taps.
        obj("Drawer", [rect((0.5, 0.5), pos=(0, 40), size=(130, 130)), comp("UiGroup", alpha=0),
                       comp("TweenPlayer", tweens=[
                           {"kind": "AnchoredPosition", "from": [0, 40, 0, 0], "to": [0, 0, 0, 0], "duration": 0.2, "ease": "OutCubic", "unscaledTime": True},
                           {"kind": "Alpha", "from": [0, 0, 0, 0], "to": [1, 0, 0, 0], "duration": 0.2, "unscaledTime": True}])], [
            switch("Sound", -150, "ToggleSound", "SoundOn"),
            switch("Music", -285, "ToggleMusic", "MusicOn"),
            switch("Vibration", -420, "ToggleVibration", "VibrationOn"),
        ]),
        button("Gear", "#27324acc", (0, 0), (130, 130), [{"target": p + "#SettingsWidget", "method": "ToggleSettings"}], [
            image("Icon", "#ffffff", (0, 0), (86, 86), shape="Gear", raycast=False)]),
    ])


def canvas():
    menu = "Canvas/Menu"
    win = "Canvas/Victory"
    fail = "Canvas/Failed"
    play = "Canvas/InGame"
    pop = lambda target: comp("TweenPlayer", tweens=[
        {"kind": "Scale", "target": target, "from": [0.6, 0.6, 1, 0], "to": [1, 1, 1, 0], "duration": 0.35, "ease": "OutBack", "unscaledTime": True}])
    menu_screen = screen("Menu", "MenuScreen", {
        "levelLabel": menu + "/Level#TextLabel", "messageLabel": menu + "/Message#TextLabel",
        "levelUpgrade": menu + "/WeaponUpgrade#UpgradeButton", "gemUpgrade": menu + "/GemUpgrade#UpgradeButton",
        "tweens": [menu + "/Level#TweenPlayer"]}, [
        # Low enough that its letters clear the coin counter above them.
        label("Level", "LEVEL 1", (0, -255), (900, 150), 110, anchor=(0.5, 1), outline=0.06, fit=True, extra=[pop(menu + "/Level")]),
        label("Hint", "TAP TO PLAY", (0, -400), (900, 100), 64, anchor=(0.5, 1), color="#ffffff", outline=0.05,
              extra=[comp("TextColorAnimation", text=menu + "/Hint#TextLabel", **{"from": "#ffffffff", "to": "#ffffff40", "timeToAnimate": 1.4})]),
        obj("Message", [rect((0.5, 0.5), pos=(0, 300), size=(900, 100)),
                        comp("Image", color="#0b1a33cc", shape="RoundedRect", param=40, raycastTarget=False),
                        comp("TextLabel", text="", fontSize=46, color="#ff7a7a", outline=0.06)], active=False),
        coin_counter(menu),
        upgrade_button("WeaponUpgrade", "WEAPON", "START LEVEL +1", "Sword", (-250, 240), menu),
        upgrade_button("GemUpgrade", "GEMS", "REWARD +5", "Gem", (250, 240), menu),
        button("Settings", "#27324acc", (90, -90), (130, 130), [{"target": "Canvas/Popups/Settings#SettingsPopup", "method": "AddPopupToQueue"}],
               [image("Icon", "#ffffff", (0, 0), (86, 86), shape="Gear", raycast=False)], anchor=(0, 1)),
        tutorial(menu),
        developer_panel(menu),
    ], active=True)
    bar = play + "/Progress"
    # The run's interface shows once the menu has faded: its level text and coins stand where the menu's do.
    in_game = screen("InGame", "InGameScreen", {"levelText": play + "/Level#TextLabel", "waitForLeaving": True}, [
        obj("Level", [rect((0.5, 1), pos=(0, -240), size=(640, 90)), comp("TextLabel", text="", fontSize=64, outline=0.06)]),
        obj("Progress", [rect((0.5, 1), pos=(0, -300), size=(520, 40)),
                         comp("Image", color="#00000055", shape="RoundedRect", param=20, raycastTarget=False),
                         comp("LevelProgressionWidget", fill=bar + "/Track/Fill#RectTransform",
                              currentLevelLabel=bar + "/Current/Text#TextLabel", nextLevelLabel=bar + "/Next/Text#TextLabel")], [
            obj("Track", [rect((0, 0), (1, 1), size=(-16, -16))], [
                obj("Fill", [rect((0, 0), (0, 1), size=(0, 0), pivot=(0, 0.5)),
                             comp("Image", color="#ffe14d", shape="RoundedRect", param=12, raycastTarget=False)])]),
            image("Current", "#3ccf6e", (-300, 0), (84, 84), shape="Circle", raycast=False, children=[
                label("Text", "1", (0, 0), (84, 70), 40, outline=0.06)]),
            image("Next", "#27324a", (300, 0), (84, 84), shape="Circle", raycast=False, children=[
                label("Text", "2", (0, 0), (84, 70), 40, outline=0.06)]),
        ]),
        obj("Rule", [rect((0.5, 1), pos=(0, -390), size=(900, 80)), comp("FirstRunHint", window=play + "#InGameScreen", seconds=5),
                     comp("TextLabel", text="BIGGER NUMBER WINS", fontSize=60, color="#ffe14d", outline=0.07),
                     comp("TextColorAnimation", text=play + "/Rule#TextLabel", **{"from": "#ffe14dff", "to": "#ffffffff", "timeToAnimate": 0.8})]),
        coin_counter(play),
        settings_widget(play),
    ])
    # Every control pays: CLAIM the reward, the video four times the reward (only offered while
    # a rewarded video is available). The widest text fits a 9:19.5 phone. Texts at the top and
    # controls at the bottom: the runner and its number stand between them; on a landscape phone
    # the controls go to the sides of the runner.
    victory = screen("Victory", "VictoryScreen", {"coinWidget": win + "/Reward", "coinLabel": win + "/Reward/Amount#TextLabel",
                                                   "videoButton": win + "/Video", "videoLabel": win + "/Video/Amount#TextLabel",
                                                   "breakdownLabel": win + "/Breakdown#TextLabel",
                                                   "tweens": [win + "/Title#TweenPlayer", win + "/Reward#TweenPlayer"]}, [
        shade("#0b1a3380", blocks=False),
        label("Title", "LEVEL COMPLETE!", (0, -275), (860, 110), 78, anchor=(0.5, 1), outline=0.06, color="#ffe14d",
              extra=[pop(win + "/Title")]),
        obj("Reward", [rect((0.5, 1), pos=(0, -430), size=(560, 170)), comp("Image", color="#00000066", shape="RoundedRect", param=85, raycastTarget=False),
                       pop(win + "/Reward")], [
            image("Icon", "#ffc933", (-180, 0), (120, 120), shape="Coin", raycast=False),
            label("Amount", "+20", (60, 0), (360, 140), 88, align="Center"),
        ]),
        label("Breakdown", "", (0, -560), (860, 70), 40, anchor=(0.5, 1), outline=0.05),
        button("Claim", "#3ccf6e", (0, 420), (560, 170), [
            {"target": win + "#VictoryScreen", "method": "EarnCoinsFromVictory", "args": [0]}],
            [label("Text", "CLAIM", (0, 0), (500, 140), 80, outline=0.05)], anchor=(0.5, 0), extra=[landscape((1, 0), (-420, 300))]),
        button("Video", "#3d7bff", (0, 220), (560, 140), [{"target": win + "#VictoryScreen", "method": "TryGet80Coins"}], [
            image("Icon", "#ffffff", (-210, 0), (84, 84), shape="Video", raycast=False),
            label("Text", "x4", (-95, 0), (110, 100), 56, outline=0.05),
            image("Coin", "#ffc933", (-5, 0), (56, 56), shape="Coin", raycast=False),
            label("Amount", "+80", (140, 0), (220, 100), 52, outline=0.05),
        ], anchor=(0.5, 0), extra=[landscape((0, 0), (420, 300))]),
        coin_counter(win),
    ])
    failed = screen("Failed", "FailedScreen", {"tweens": [fail + "/Title#TweenPlayer"]}, [
        # Title high and control low, a light shade: the gate that won stays in view between them.
        shade("#33101440", blocks=False),
        label("Title", "YOU LOST!", (0, -330), (1000, 160), 110, anchor=(0.5, 1), outline=0.06, color="#ff6464", extra=[pop(fail + "/Title")]),
        # One tap: the level is rebuilt and the run is under way again.
        button("Retry", "#ff8a3d", (0, 250), (560, 170), [
            {"target": fail + "#FailedScreen", "method": "Restart"}], [label("Text", "TRY AGAIN", (0, 0), (520, 140), 76, outline=0.05)],
               anchor=(0.5, 0)),
    ])
    coins = obj("CoinLayer", [stretch(), comp("CoinFeedback", canvas="Canvas#RectTransform", entryPrefab="Canvas/CoinLayer/Coin#Transform",
                                              quantity=40, coinWidget=win + "/Coins#CoinWidget", finalLocation=win + "/Coins/Icon#Transform",
                                              totalTime=0.55, width=260,
                                              curve={"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                                              {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]})], [
        image("Coin", "#ffc933", (0, 0), (70, 70), shape="Coin", raycast=False),
    ])
    hand = obj("TutorialHand", [rect((0.5, 0.5), size=(170, 170)), comp("Image", color="#ffffff", shape="Hand", raycastTarget=False),
                                comp("TutorialHand", offset=[40, -60], canvasRect="Canvas#RectTransform", positionTween="Canvas/TutorialHand#TweenPlayer",
                                     distance=220),
                                comp("TweenPlayer", tweens=[{"kind": "AnchoredPosition", "from": [0, 0, 0, 0], "to": [220, 0, 0, 0], "duration": 0.8,
                                                             "ease": "InOutSine", "loop": "PingPong"}])])
    # The portrait layout stays whole on squarer screens and on taller phones; a landscape phone
    # gets it in a shorter column, so its texts stay readable.
    return obj("Canvas", [comp("Canvas", expand=True, landscapeHeight=1600), rect((0, 0), (1, 1), size=(0, 0)), comp("PlaytimeController"), comp("EventSystem")],
               [menu_screen, in_game, victory, failed, coins, hand, popups(), content_fault()])


def content_fault():
    """The authoring mode's notice of a content edit that could not be loaded, over the game.
    It keeps to the right of the developer panel, whose buttons a designer needs while it shows."""
    p = "Canvas/ContentFault"
    return image("ContentFault", "#000000c8", (-400, -600), (760, 420), param=30, anchor=(1, 1), raycast=False, children=[
        label("Text", "", (0, 0), (720, 390), 34, color="#ffd0d0", outline=0.05),
    ], extra=[comp("ContentFaultNotice", label=p + "/Text#TextLabel", lineLength=34)]) | {"active": False}


# ---------------------------------------------------------------- scene

def scene():
    return {"objects": [
        obj("Services", [comp("DataManager", _gameData="records/game_data.json"), comp("GameManager"), comp("LevelManager"),
                         comp("SoundManager", musicId="music"), comp("VibrationManager"), comp("CoinManager"), comp("PlayerUpgradeManager"),
                         comp("AnalyticsManager"), comp("SocialManager"), comp("AnalyticsInit"),
                         comp("SwipeDetector"), comp("AdManager"),
                         comp("TimeManager", defaultCurve={"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                                                    {"time": 1, "value": 1, "inTangent": 2, "outTangent": 0}]})]),
        obj("Look", [comp("RenderSettings", fog=True, fogColor="#cdeaff", fogStartDistance=45, fogEndDistance=110,
                          ambientColor="#8a93a8", skyTop="#5aa8ff", skyBottom="#cdeaff")]),
        obj("Sun", [comp("Light", color="#fff6ea", intensity=1.0)], rot=(50, 30, 0)),
        obj("Ground", [comp("MeshRenderer", mesh="Plane", material=M["ground"], backdrop=True)], pos=(0, -6, 150), scale=(80, 1, 80)),
        obj("Runner", prefab="prefabs/runner.json"),
        obj("CameraRig", [comp("CameraFollow", target="Runner/CameraAnchor#Transform", offset=[0, 0, 0], speed=6, speedRotation=4,
                                      track="Runner#TrackFollower", view="CameraRig/Camera#Camera", body="Runner/Steer/Level#Transform",
                                      lookAhead=12, lookTilt=1, frameHalfWidth=TRACK_WIDTH / 2 + 0.4, bodyHalfWidth=0.6)], [
            obj("Camera", [comp("Camera", fieldOfView=62, nearClip=0.3, farClip=400), comp("CameraShake", cameraShakeDuration=0.2, shakeAmount=0.25)],
                tag="MainCamera"),
        ], pos=(0, 10, -11), rot=(26, 0, 0)),
        obj("Effects", [comp("EffectsController", confettiFx="Effects/Confetti#ParticleEffect")], [
            obj("Confetti", [comp("ParticleEffect", capacity=120, bursts=[{"time": 0, "count": 120}], look="Confetti", speedMin=5, speedMax=10)])]),
        canvas(),
    ]}


def main():
    write_pieces()
    write("prefabs/runner.json", runner())
    write("prefabs/orb.json", orb())
    write("scenes/main.json", scene())


if __name__ == "__main__":
    main()
