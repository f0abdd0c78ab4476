#!/usr/bin/env python3
"""Writes Harbour's shipped data: assets/Table/<Name>Table.json and assets/Settings/*.json.

The balance parameters below are the whole economy: change a curve here, run

    python3 tools/generate_data.py            # check, then write the assets
    python3 tools/generate_data.py --check    # check and print the progression report only

and commit the regenerated JSON. Before anything is written the script checks the data: the
cross-references between tables, the level chains, the curve segments, the texts and their
format arguments, and a quick simulated play-through (first stall within the first minute, no
bought upgrade paying back slower than PAYBACK_MAX_MINUTES, no long wait for a purchase) whose
report of lines, tiers, payback trend and days with breaks guides the parameters. A failed
check writes nothing. The balance is judged by the pacing run on the real harbour
(tests/game/field/shipped/PacingRunTest.cpp): its first half hour runs with every test run,
the whole game on request.

The AES pair of the save files is made once and kept: an existing assets/Settings/AESSettings.json
keeps its key and IV; only a missing one gets a new random pair. The design tables ship as
plain JSON, so the table pair stays empty.
"""

import argparse
import base64
import functools
import json
import math
import os
import secrets
import struct
import sys

import harbour_texts as texts

# ---------------------------------------------------------------------------------------------
# Balance parameters
# ---------------------------------------------------------------------------------------------

LINES = 6                               # fishing spot k feeds stall k through delivery k
FISH_PRICE = [1, 4, 15, 60, 250, 1000]  # gold per fish, by line
CUSTOMERS_PER_MINUTE = [3, 2, 2, 2, 2, 2]  # `addCustomerPerMinute` of each stall

DEFAULT_GOLD = 500                      # start gold, and gold after a prestige
FIRST_SPOT_COST = 150                   # the first spot and stall are paid from the start gold
FIRST_STALL_COST = 300
# Line k opens once the lines before it stand at about UNLOCK_LEVEL[k]: its spot and stall
# together cost BUILD_MINUTES of their income there (spot 40 %, stall 60 %).
UNLOCK_LEVEL = [0, 55, 90, 115, 140, 165]
BUILD_MINUTES = 4
BUILD_TIME = [10, 45, 120, 480, 900, 1500]  # seconds to build spot k; stalls take 1.5 x

# Counter curves (stall sale amount, ship catch, courier load): value per level grows by
# VOLUME_RISE within a segment of SEGMENT_LEVELS levels and jumps by MILESTONE_JUMP at every
# segment start; cost grows continuously, a little faster, so that the payback time (cost
# divided by the income an upgrade adds) starts at PAYBACK_START_MINUTES and drifts up to
# PAYBACK_END_MINUTES at COUNTER_LEVEL_CAP. The last segment ends at the cap, where the counter
# stops (the game reads a curve whose segments all end as the counter's maximum level): an
# open-ended tail would have to stay flat to keep its single-precision factor finite, and a
# flat step costs gold and adds nothing.
SEGMENT_LEVELS = 50
COUNTER_LEVEL_CAP = 3000
VOLUME_RISE = 0.04
MILESTONE_JUMP = 2.0
PAYBACK_START_MINUTES = 1.0
PAYBACK_END_MINUTES = 500.0
PAYBACK_MAX_MINUTES = 60.0              # the check: no bought upgrade pays back slower
SALE_VOLUME_START = 100                 # fish per sale at level 1
STALL_COST_SHARE = 0.5                  # of one level of the whole line (stall, ship, courier)
SHIP_COST_SHARE = 0.3
COURIER_COST_SHARE = 0.2

# Scene distances the supply chain is balanced for (world units; the field scene's lines).
SHIP_PATH_LENGTH = 20.0
COURIER_PATH_LENGTH = 15.0
CUSTOMER_VISIT_SECONDS = 6.0            # a customer's drive to the stall and away

# Chains (speeds and times), CHAIN_LEVELS steps each. Step L of a chain costs
# CHAIN_COST_SHARE x the stall's counter cost at level 1 + (L - 1) x CHAIN_LEVEL_SPACING.
CHAIN_LEVELS = 100
CHAIN_LEVEL_SPACING = 25
CHAIN_COST_SHARE = 0.6
SHIP_SPEED = (2.0, 0.1)                 # start, step
SHIP_PROCESS_TIME = (3.0, 0.982)        # start, factor per step
COURIER_SPEED = (2.5, 0.1)
COURIER_PROCESS_TIME = (2.0, 0.986)
SALE_TIME = (3.0, 0.982)
ANGLER_LIMIT = 3
HIRE_COST_FACTOR = [2.0, 10.0]          # hire 2 and 3 cost this many spot build costs

LIMIT_MOVE_SPEED = 12.0
LIMIT_PROCESS_TIME = 0.5

# Prestige tiers: `goldRateValue` (a sale earns price x (1 + it)) and the stall level of every
# line at which the next tier should be affordable after PRESTIGE_MINUTES of play there. The
# later targets climb steeply because managers and decorations outlive a prestige: a player who
# collects them grows faster with every tier, and each tier must still take longer than the last.
PRESTIGE_GOLD_RATE = [0, 1, 2, 3, 5]
PRESTIGE_TARGET_LEVEL = [90, 290, 480, 700]
PRESTIGE_MINUTES = 30

DECO_COUNT = 12
DECO_LEVELS = 30
DECO_HEART_START = 5
DECO_HEART_RISE = 0.12
DECO_GEM_COSTS = {6: 300, 11: 800}      # decorations sold for gems, by deco id
DECO_VALUE = (0.04, 0.02)               # first bonus of decoration 1, and its rise every third one
DECO_GEM_VALUE = 0.2

MANAGER_LEVELS = 5
MANAGER_GRADE_VALUE = {1: 0.15, 2: 0.3, 3: 0.6, 4: 1.2}  # level-1 raise of an amount or a speed
MANAGER_LEVEL_RISE = 0.5                # each level adds this share of the level-1 value
MANAGER_CARDS = [2, 4, 8, 16]           # cards used up per level-up
MANAGER_HEARTS = [20, 100, 400, 1500]   # hearts per level-up, times the grade

SIMULATED_HOURS = 24                    # active play
SIMULATED_DAYS = 20                     # mixed play: SESSION_MINUTES of play, then a break
SESSION_MINUTES = 30
BREAK_HOURS = 8
SAVE_FOR_BUILD_MINUTES = 3              # the simulated player saves for a build this close,
SAVE_FOR_PRESTIGE_MINUTES = 15          # and for the next prestige this close
OFFLINE_CARS_PER_MINUTE = 8             # the main traffic's cars per minute (normal traffic)
MAX_OFFLINE_SECONDS = 28800             # Config MaxOfflineRewardTime

MAX_WAIT_MINUTES = 5                    # the check: never longer without an affordable purchase

# ---------------------------------------------------------------------------------------------
# Fixed ids and names the code uses
# ---------------------------------------------------------------------------------------------

FIELD_ID = 1
LANGUAGES = ["Kr", "En", "Jp", "Cn", "Tw", "Vn", "Th", "Ru", "Id", "It", "Pt", "Tr", "Hi", "De", "My",
             "Es", "Fr"]
GRADES = {1: "Common", 2: "Uncommon", 3: "Rare", 4: "Legendary"}
MANAGER_KINDS = ["FishingSpot", "Stall", "Delivery"]
MANAGER_KIND_ABILITIES = {
    "FishingSpot": ["ShipAmountUp", "ShipSpeedUp", "ShipTimeDown"],
    "Stall": ["StallSellAmountUp", "StallSellTimeDown"],
    "Delivery": ["TransportAmountUp", "TransportSpeedUp", "TransportTimeDown"],
}
MANAGER_KIND_TEXT = {"FishingSpot": 3101, "Stall": 3103, "Delivery": 3104}
ABILITIES = ["ShipAmountUp", "ShipSpeedUp", "ShipTimeDown", "StallSellAmountUp", "StallSellTimeDown",
             "TransportAmountUp", "TransportSpeedUp", "TransportTimeDown"]
QUEST_TYPES = ["FishingSpotBuyByType", "StallBuyByType", "FishingSpotVolumeLevelByType",
               "FishingSpotMoveLevelByType", "FishingSpotProcessLevelByType", "FishingSpotHireLevelByType",
               "StallPriceLevelByType", "StallProcessLevelByType", "DeliveryVolumeLevelByType",
               "DeliveryMoveLevelByType", "DeliveryProcessLevelByType", "DecoBuyByType", "PrestigeOpenBytype",
               "GoldGet", "HeartGet"]
ADS_SYSTEM = {  # id: (name, unit, cool-down seconds, waived by no-ads)
    1: ("ProfitBoost", "Reward", 0, False),
    2: ("FreeManagerBox", "Reward", 4 * 3600, False),
    3: ("OfflineReward", "Reward", 0, False),
    4: ("FishingSpotBuildReduceTime", "Reward", 0, False),
    5: ("StallBuildReduceTime", "Reward", 0, False),
    6: ("DecoBuildReduceTime", "Reward", 0, False),
    11: ("HeartCollectAll", "Reward", 1800, False),
    12: ("HeartManagerBox", "Reward", 3600, False),
    13: ("Interstitial", "Interstitial", 180, True),
    14: ("AdGoldReward", "Reward", 0, False),
    15: ("AdCustomerReward", "Reward", 0, False),
}
CONFIG = {  # eConfig id: value text
    1: "3",        # VersionCheckCount
    2: "1",        # DefaultFieldId
    3: "1",        # DefaultDockId
    201: "240",    # AdRewardGoldTime
    202: "600",    # AdRewardGoldTimeAfterOfflineRewared
    203: "10",     # AdRewardGoldRate
    204: "2",      # StallCutSceneId
    205: "1",      # FishingSpotCutSceneId
    206: "1",      # DefaultPrestigeId
    207: "300",    # MinOfflineRewardTime
    208: "28800",  # MaxOfflineRewardTime
    209: "1",      # BuildSkipCostPerTime
    210: "60",     # BuildSkipCostIntervalTime
    211: str(LIMIT_MOVE_SPEED),
    212: str(LIMIT_PROCESS_TIME),
    213: "60",     # AdRewardGoldLimitTime
    214: "5",      # AdCustomerGoldRate
    215: "5",      # AdCustomerGem
    216: "120",    # AdCustomerIntervalTime (also the ad car's stop time)
}
CONFIG_READ = [1, 2, 201, 202, 203, 204, 205, 206, 207, 208, 210, 211, 212, 213, 214, 215, 216]
CUT_SCENES = {1: "FishingSpotCutScene", 2: "StallCutScene", 3: "DecoCutScene", 4: "EntryCutScene",
              5: "PrestigeCutScene", 6: "OpeningCartoon"}
SOUND_RESOURCES = (["Bgm_01", "Bgm_02", "Bgm_03", "Bgm_04", "Bgm_05"]
                   + [f"Se_CatMeow_0{i}" for i in range(1, 6)]
                   + ["Se_Coin", "Se_Env_Horn", "Se_Env_HornBoost", "Se_Env_Segull", "Se_GachaReady", "Se_BtnClose",
                      "Se_BtnDeco", "Se_BtnFishing", "Se_BtnHeart", "Se_BtnMain", "Se_BtnManager", "Se_BtnPier",
                      "Se_BtnShop", "Se_BtnStall", "Se_BtnSub", "Se_BtnUpgrade", "Se_Jingle_GachaOpen",
                      "Se_Jingle_ObjComplete", "Se_Jingle_ObjStart", "Se_Jingle_Reset"])
# Pools of the UI overlays, effects and list items (ObjectPool table): path, name, initial, most.
UI_POOLS = [
    ("UI/Field", "UIFieldProcess", 6, -1), ("UI/Field", "UIFieldDock", 1, 1), ("UI/Field", "UIFieldFishingSpot", 6, 6),
    ("UI/Field", "UIFieldDelivery", 6, 6), ("UI/Field", "UIFieldStall", 6, 6), ("UI/Field", "UIFieldHeart", 4, -1),
    ("UI/Effect", "UIGoldTextEffect", 8, -1), ("UI/Effect", "UIHeartTextEffect", 4, -1),
    ("UI/Effect", "UILevelUpTextEffect", 4, -1), ("UI/Field", "UIFieldEmojiHappy", 4, -1),
    ("UI/Field", "UIFieldEmojiWait", 4, -1), ("UI/Field", "UIFieldEmojiAngry", 2, -1),
    ("UI/Field", "UIFieldEmojiUpset", 2, -1), ("UI/Field", "UIFieldBuild", 2, -1),
    ("UI/Field", "UIFieldBuildComplete", 2, -1), ("UI/Field", "UIFieldAdCustomer", 1, -1),
    ("UI/Field", "UIFieldViewPoint", 4, -1), ("UI/Item", "UIManagerLayoutGroupItem", 12, -1),
    ("UI/Item", "UIAttendanceItem", 6, -1), ("UI/Item", "UIAttendanceBigItem", 1, -1),
    ("UI/Item", "UIAttendanceCardItem", 6, -1), ("UI/Item", "UIAttendanceBigCardItem", 1, -1),
    ("UI/Effect", "UIPointerEffect", 2, -1), ("UI/Effect", "UIPointerEffectLoop", 1, -1),
]
# Goods granted outright (the store purchases) have pay type 3, which has no name.
OUTRIGHT = 3
CAR_MODELS = ["Car_01", "Car_02", "Car_03", "Car_04"]
ANGLER_MODELS = {1: "Angler_01", 2: "Angler_02", 3: "Angler_03"}

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


class DataError(Exception):
    pass


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


FLT_MAX = 3.4028234663852886e38


def nice(x):
    """A price rounded to two significant digits (three above 100), at least 1."""
    if x < 1:
        return 1
    digits = 2 if x < 100 else 3
    exponent = int(math.floor(math.log10(x))) - digits + 1
    if exponent <= 0:
        return int(round(x))
    unit = 10 ** exponent
    return int(round(x / unit)) * unit


def big(n):
    return str(int(n))


# ---------------------------------------------------------------------------------------------
# Curves
# ---------------------------------------------------------------------------------------------

def stationary_cost_rise():
    """Cost growth per level that keeps the payback time flat across segments."""
    return (MILESTONE_JUMP * (1 + VOLUME_RISE) ** SEGMENT_LEVELS) ** (1 / SEGMENT_LEVELS) - 1


SEGMENTS = COUNTER_LEVEL_CAP // SEGMENT_LEVELS
COST_DRIFT = (PAYBACK_END_MINUTES / PAYBACK_START_MINUTES) ** (1 / max(1, SEGMENTS - 1))
COST_RISE = (1 + stationary_cost_rise()) * COST_DRIFT ** (1 / SEGMENT_LEVELS) - 1


def segment_start(s):
    return 1 + s * SEGMENT_LEVELS


@functools.lru_cache(maxsize=None)
def volume_at(start, level):
    """The counter value at `level` (1 to COUNTER_LEVEL_CAP) as the game computes it from the segments."""
    s = segment_of(level)
    base = int(start * MILESTONE_JUMP ** s * (1 + VOLUME_RISE) ** (segment_start(s) - 1))
    return curve_value(base, f32(VOLUME_RISE), level - segment_start(s))


def segment_of(level):
    if not 1 <= level <= COUNTER_LEVEL_CAP:
        raise DataError(f"level {level} is outside the counter's levels 1-{COUNTER_LEVEL_CAP}")
    return (level - 1) // SEGMENT_LEVELS


def curve_value(volume, rise, steps):
    factor = f32(f32(1 + rise) ** steps)
    return volume * int(f32(factor * 1000000.0)) // 1000000


@functools.lru_cache(maxsize=None)
def cost_at(start, level):
    s = segment_of(level)
    base = nice(start * (1 + COST_RISE) ** (segment_start(s) - 1))
    return curve_value(base, f32(COST_RISE), level - segment_start(s))


def curve_rows(content_key, content_id, volume_start, cost_start, next_id):
    rows = []
    for category in ("Cost", "Volume"):
        for s in range(SEGMENTS):
            first = segment_start(s)
            if category == "Volume":
                value = int(volume_start * MILESTONE_JUMP ** s * (1 + VOLUME_RISE) ** (first - 1))
                rise = VOLUME_RISE
            else:
                value = nice(cost_start * (1 + COST_RISE) ** (first - 1))
                rise = COST_RISE
            rows.append({
                "id": next_id(), content_key: content_id, "category": category, "minLevel": first,
                "maxLevel": first + SEGMENT_LEVELS - 1, "riseRate": round(rise, 6),
                "upgradeVolume": big(value),
            })
    return rows


class Counter:
    def __init__(self):
        self.value = 0

    def __call__(self):
        self.value += 1
        return self.value


# ---------------------------------------------------------------------------------------------
# The economy model shared by the tables and the checks
# ---------------------------------------------------------------------------------------------

def line_income(k, level, gold_rate=0):
    """Gold per minute of line k with every part at `level` and supply matching demand."""
    return volume_at(SALE_VOLUME_START, level) * FISH_PRICE[k] * CUSTOMERS_PER_MINUTE[k] * (1 + gold_rate)


@functools.lru_cache(maxsize=None)
def line_upgrade_cost_start(k):
    gain = (volume_at(SALE_VOLUME_START, 2) - volume_at(SALE_VOLUME_START, 1)) * FISH_PRICE[k] * CUSTOMERS_PER_MINUTE[k]
    return PAYBACK_START_MINUTES * gain


def ship_trip_seconds(speed, process):
    return 2 * SHIP_PATH_LENGTH / speed + 2 * process


def courier_trip_seconds(speed, process):
    return 2 * COURIER_PATH_LENGTH / speed + 2 * process


@functools.lru_cache(maxsize=None)
def ship_volume_start(k):
    demand = SALE_VOLUME_START * CUSTOMERS_PER_MINUTE[k]
    return max(1, round(demand * ship_trip_seconds(SHIP_SPEED[0], SHIP_PROCESS_TIME[0]) / 60))


@functools.lru_cache(maxsize=None)
def courier_volume_start(k):
    demand = SALE_VOLUME_START * CUSTOMERS_PER_MINUTE[k]
    return max(1, round(demand * courier_trip_seconds(COURIER_SPEED[0], COURIER_PROCESS_TIME[0]) / 60))


def build_cost(k):
    return BUILD_MINUTES * sum(line_income(j, UNLOCK_LEVEL[k]) for j in range(k))


@functools.lru_cache(maxsize=None)
def stall_cost(k):
    return FIRST_STALL_COST if k == 0 else nice(build_cost(k) * 0.6)


@functools.lru_cache(maxsize=None)
def spot_cost(k):
    return FIRST_SPOT_COST if k == 0 else nice(build_cost(k) * 0.4)


@functools.lru_cache(maxsize=None)
def chain_speed(start_step, level):
    start, step = start_step
    return round(min(LIMIT_MOVE_SPEED, start + step * (level - 1)), 3)


@functools.lru_cache(maxsize=None)
def chain_time(start_factor, level):
    start, factor = start_factor
    return round(max(LIMIT_PROCESS_TIME, start * factor ** (level - 1)), 3)


@functools.lru_cache(maxsize=None)
def chain_cost(k, level):
    """Gold for the step from chain level `level` to the next."""
    counter_level = 1 + (level - 1) * CHAIN_LEVEL_SPACING
    return nice(CHAIN_COST_SHARE * STALL_COST_SHARE * line_upgrade_cost_start(k) * (1 + COST_RISE) ** (counter_level - 1))


@functools.lru_cache(maxsize=None)
def prestige_cost(tier):
    """Gold for prestige `tier` (2 and up)."""
    level = PRESTIGE_TARGET_LEVEL[tier - 2]
    rate = PRESTIGE_GOLD_RATE[tier - 2]
    return nice(PRESTIGE_MINUTES * sum(line_income(k, level, rate) for k in range(LINES)))


# ---------------------------------------------------------------------------------------------
# String ids of the table texts
# ---------------------------------------------------------------------------------------------

def spot_name_id(k): return 3201 + k
def spot_grade_id(k): return 3211 + k
def stall_name_id(k): return 3301 + k
def fish_name_id(k): return 3401 + k
def deco_name_id(d): return 3500 + d
def manager_name_id(m): return 2200 + m
def manager_ability_text_id(ability): return 1201 + ABILITIES.index(ability)
def deco_ability_text_id(ability): return 4125 + ABILITIES.index(ability)
def box_name_id(b): return 2300 + b
def prestige_name_id(t): return 5200 + t
PRESTIGE_DESC_ID = 5211
def booster_text_id(b): return 7200 + b
def day_name_id(d): return 9100 + d
def quest_title_id(q): return 9201 + q
def language_name_id(lang): return 8001 + lang
TUTORIAL_SPEAKER_ID = 22101
SHOP_TEXT_IDS = {name: 6101 + i for i, name in enumerate(texts.SHOP_TEXTS)}
TUTORIAL_LINE_IDS = {name: 22201 + i for i, name in enumerate(texts.TUTORIAL_LINES)}


# ---------------------------------------------------------------------------------------------
# Tables
# ---------------------------------------------------------------------------------------------

def build_tables():
    t = {}

    t["Config"] = [{"id": i, "value": v} for i, v in sorted(CONFIG.items())]

    t["Field"] = [{
        "id": FIELD_ID, "fieldSceneName": "CoreField_01", "defaultGold": big(DEFAULT_GOLD), "dockId": FIELD_ID,
        "stallCount": LINES, "spotCount": LINES, "startPrestigeId": 1, "startLinearQuestId": quest_id(1, 1),
    }]
    t["Dock"] = [{
        "id": FIELD_ID, "startFishingSpotId": 1, "startDeliveryId": 1, "startStallId": 1, "slotDefaultCount": 1,
        "fishIds": [k + 1 for k in range(LINES)],
    }]
    t["Fish"] = [{"id": k + 1, "nameId": fish_name_id(k), "price": big(FISH_PRICE[k]), "iconName": f"icon_fish_{k + 1:02d}"}
                 for k in range(LINES)]

    def chain_link(k, level, last):
        return levels_id(k, level + 1) if level < last else 0

    spots, spot_levels, spot_curves = [], [], []
    stalls, stall_levels, stall_curves = [], [], []
    deliveries, delivery_levels, delivery_curves = [], [], []
    spot_curve_id, stall_curve_id, delivery_curve_id = Counter(), Counter(), Counter()
    for k in range(LINES):
        sid = k + 1
        build = BUILD_TIME[k]
        spots.append({
            "id": sid, "nameId": spot_name_id(k), "prevId": sid - 1, "nextId": sid + 1 if sid < LINES else 0,
            "fieldId": FIELD_ID, "fishId": sid, "startLevelsId": levels_id(k, 1), "shipLimit": ANGLER_LIMIT,
            "slotDefaultCount": 1, "cost": big(spot_cost(k)), "buildCoolTime": float(build),
            "buildReduceTime": float(min(1800, max(5, build // 4))), "buildSkipCost": 1 + k // 2,
            "adsSystemId": 4, "shipModelName": f"Ship_{sid:02d}", "iconName": f"icon_fishingspot_{sid:02d}",
            "gradeNameId": spot_grade_id(k), "animationName": "FishingSpotOpen",
        })
        stall_build = int(build * 1.5)
        stalls.append({
            "id": sid, "nameId": stall_name_id(k), "prevId": sid - 1, "nextId": sid + 1 if sid < LINES else 0,
            "fieldId": FIELD_ID, "deliveryId": sid, "fishId": sid, "startLevelsId": levels_id(k, 1),
            "slotDefaultCount": 1, "cost": big(stall_cost(k)), "buildCoolTime": float(stall_build),
            "buildReduceTime": float(min(1800, max(5, stall_build // 4))), "buildSkipCost": 1 + k // 2,
            "adsSystemId": 5, "addCustomerPerMinute": CUSTOMERS_PER_MINUTE[k], "iconName": f"icon_stall_{sid:02d}",
            "animationName": "StallOpen",
        })
        deliveries.append({
            "id": sid, "prevId": sid - 1, "nextId": sid + 1 if sid < LINES else 0, "fieldId": FIELD_ID, "fishId": sid,
            "catModelName": f"CourierCat_{sid:02d}", "startLevelsId": levels_id(k, 1), "slotDefaultCount": 1,
            "cartModelName": f"Cart_{sid:02d}", "iconName": f"icon_delivery_{sid:02d}", "animationName": "DeliveryOpen",
        })
        hire_costs = [nice(spot_cost(k) * f) for f in HIRE_COST_FACTOR]
        for level in range(1, CHAIN_LEVELS + 1):
            cost = chain_cost(k, level)
            last = level == CHAIN_LEVELS
            spot_levels.append({
                "id": levels_id(k, level), "level": level,
                "nextAnglerHireId": levels_id(k, level + 1) if level < ANGLER_LIMIT else 0,
                "nextAnglerHireLevelCost": big(hire_costs[level - 1] if level < ANGLER_LIMIT else 0),
                "nextShipMoveId": chain_link(k, level, CHAIN_LEVELS), "nextShipMoveLevelCost": big(0 if last else cost),
                "shipMoveSpeed": chain_speed(SHIP_SPEED, level),
                "nextShipProcessId": chain_link(k, level, CHAIN_LEVELS),
                "nextShipProcessLevelCost": big(0 if last else cost),
                "processTime": chain_time(SHIP_PROCESS_TIME, level),
            })
            delivery_levels.append({
                "id": levels_id(k, level), "level": level,
                "nextMoveId": chain_link(k, level, CHAIN_LEVELS), "nextMoveLevelCost": big(0 if last else nice(cost * 0.8)),
                "moveSpeed": chain_speed(COURIER_SPEED, level),
                "nextProcessId": chain_link(k, level, CHAIN_LEVELS),
                "nextProcessLevelCost": big(0 if last else nice(cost * 0.8)),
                "processTime": chain_time(COURIER_PROCESS_TIME, level),
            })
            stall_levels.append({
                "id": levels_id(k, level), "level": level, "nextProcessId": chain_link(k, level, CHAIN_LEVELS),
                "nextProcessLevelCost": big(0 if last else cost), "processTime": chain_time(SALE_TIME, level),
            })
        line_cost = line_upgrade_cost_start(k)
        stall_curves += curve_rows("stallId", sid, SALE_VOLUME_START, line_cost * STALL_COST_SHARE, stall_curve_id)
        spot_curves += curve_rows("fishingSpotId", sid, ship_volume_start(k), line_cost * SHIP_COST_SHARE,
                                  spot_curve_id)
        delivery_curves += curve_rows("deliveryId", sid, courier_volume_start(k), line_cost * COURIER_COST_SHARE,
                                      delivery_curve_id)
    t["FishingSpot"], t["FishingSpotLevels"], t["FishingSpotUpgrade"] = spots, spot_levels, spot_curves
    t["Stall"], t["StallLevels"], t["StallUpgrade"] = stalls, stall_levels, stall_curves
    t["Delivery"], t["DeliveryLevels"], t["DeliveryUpgrade"] = deliveries, delivery_levels, delivery_curves

    t["Deco"], t["DecoAbility"], t["DecoLevels"] = build_decorations()
    t["Manager"], t["ManagerAbility"] = build_managers()
    t["ManagerBox"] = [
        {"id": 1, "nameId": box_name_id(1), "iconName": "icon_box_wood", "prefabResId": 2001,
         "gradeTypes": ["Common", "Uncommon", "Rare", "Legendary"], "probabilities": [0.7, 0.22, 0.07, 0.01]},
        {"id": 2, "nameId": box_name_id(2), "iconName": "icon_box_heart", "prefabResId": 2002,
         "gradeTypes": ["Common", "Uncommon", "Rare", "Legendary"], "probabilities": [0.5, 0.35, 0.13, 0.02]},
        {"id": 3, "nameId": box_name_id(3), "iconName": "icon_box_treasure", "prefabResId": 2003,
         "gradeTypes": ["Uncommon", "Rare", "Legendary"], "probabilities": [0.6, 0.32, 0.08]},
    ]
    t["Prestige"] = [{
        "id": tier, "prevId": tier - 1, "nextId": tier + 1 if tier < len(PRESTIGE_GOLD_RATE) else 0,
        "nameId": prestige_name_id(tier), "resId": 3000 + tier, "iconName": f"icon_prestige_{tier:02d}",
        "cost": big(0 if tier == 1 else prestige_cost(tier)), "descStringId": PRESTIGE_DESC_ID,
        "goldRateValue": PRESTIGE_GOLD_RATE[tier - 1], "startLinearQuestId": quest_id(tier, 1),
    } for tier in range(1, len(PRESTIGE_GOLD_RATE) + 1)]
    t["Shop"], t["Goods"], t["Reward"], t["RewardPackage"] = build_shop()
    t["Attendance"] = build_attendance(t["Reward"])
    t["QuestType"] = [{"id": q + 1, "questType": name, "nameId": quest_title_id(q)} for q, name in enumerate(QUEST_TYPES)]
    t["LinearQuest"] = build_quests()
    t["Booster"] = [
        {"id": 1, "sortOrder": 1, "type": "Gold", "typeByArg": 2.0, "adsystemId": 1, "iconName": "icon_booster_gold",
         "stringId": booster_text_id(0), "time": 600, "fieldId": FIELD_ID},
        {"id": 2, "sortOrder": 2, "type": "Fishing", "typeByArg": 1.0, "adsystemId": 1,
         "iconName": "icon_booster_fishing", "stringId": booster_text_id(1), "time": 600, "fieldId": FIELD_ID},
        {"id": 3, "sortOrder": 3, "type": "Courier", "typeByArg": 0.5, "adsystemId": 1,
         "iconName": "icon_booster_courier", "stringId": booster_text_id(2), "time": 600, "fieldId": FIELD_ID},
        {"id": 4, "sortOrder": 4, "type": "Car", "typeByArg": 30.0, "adsystemId": 1, "iconName": "icon_booster_car",
         "stringId": booster_text_id(3), "time": 600, "fieldId": FIELD_ID},
    ]

    t["Resource"] = (
        [{"id": 1001 + i, "path": "Sound", "fileName": name} for i, name in enumerate(SOUND_RESOURCES)]
        + [{"id": 2000 + b, "path": "Prefabs/ManagerBox", "fileName": f"ManagerBox_{b:02d}"} for b in (1, 2, 3)]
        + [{"id": 3000 + tier, "path": "Prefabs/Prestige", "fileName": f"Prestige_{tier:02d}"}
           for tier in range(1, len(PRESTIGE_GOLD_RATE) + 1)])
    t["AdsSystem"] = [{"id": i, "adsUnit": unit, "adsUnitIndex": 0, "intervalTime": interval, "active": True,
                       "isAffectNoads": waived} for i, (_, unit, interval, waived) in sorted(ADS_SYSTEM.items())]
    # The ad network's published sample ids: they serve test ads only.
    android_app, ios_app = "ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544~1458002511"
    t["AdsId"] = [
        {"id": 1, "com": "AdMob", "device": "Android", "unit": "Interstitial", "unitIndex": 0, "appId": android_app,
         "unitId": "ca-app-pub-3940256099942544/1033173712"},
        {"id": 2, "com": "AdMob", "device": "Android", "unit": "Reward", "unitIndex": 0, "appId": android_app,
         "unitId": "ca-app-pub-3940256099942544/5224354917"},
        {"id": 3, "com": "AdMob", "device": "IOS", "unit": "Interstitial", "unitIndex": 0, "appId": ios_app,
         "unitId": "ca-app-pub-3940256099942544/4411468910"},
        {"id": 4, "com": "AdMob", "device": "IOS", "unit": "Reward", "unitIndex": 0, "appId": ios_app,
         "unitId": "ca-app-pub-3940256099942544/1712485313"},
    ]
    t["ObjectPool"] = [{"id": i + 1, "path": path, "fileName": name, "initCount": init, "maxCount": most,
                        "isUi": True} for i, (path, name, init, most) in enumerate(UI_POOLS)]
    t["CutScene"] = [{"id": i, "name": name} for i, name in sorted(CUT_SCENES.items())]
    t["Tutorial"] = build_tutorial()
    t["String"], t["Language"] = build_texts(t)
    return t


def levels_id(k, level):
    return (k + 1) * 1000 + level


def quest_id(tier, step):
    return tier * 1000 + step


def as_bonus(ability, raise_by):
    """A bonus that raises throughput by `raise_by`: amounts and speeds take it as it is; a time
    cut of the same effect is 1 - 1 / (1 + raise_by), so it never reaches the whole time."""
    return 1 - 1 / (1 + raise_by) if ability.endswith("TimeDown") else raise_by


def build_decorations():
    decos, abilities, levels = [], [], []
    kinds = ABILITIES
    for d in range(1, DECO_COUNT + 1):
        line = min(LINES - 1, (d - 1) // 2)
        gem = d in DECO_GEM_COSTS
        cost = DECO_GEM_COSTS[d] if gem else nice(15 * line_income(line, 1 + 20 * ((d - 1) % 2)))
        build = 30 * d * d
        decos.append({
            "id": d, "fieldId": FIELD_ID, "sortOrder": d, "nameId": deco_name_id(d), "resId": 0,
            "iconName": f"icon_deco_{d:02d}", "costType": "Gem" if gem else "Gold", "cost": big(cost),
            "startLevelsId": d * 100 + 1, "getHeartCoolTime": float(60 + 30 * d), "buildCoolTime": float(build),
            "buildReduceTime": float(min(1800, max(10, build // 4))), "buildSkipCost": 1 + d // 4, "adsSystemId": 6,
            "abilityLinkId": d, "cutSceneId": 3,
        })
        # Two bonuses per decoration: one for the supply chain, one for the stalls; gem
        # decorations give more.
        first = kinds[(d - 1) % len(kinds)]
        second = "StallSellAmountUp" if first != "StallSellAmountUp" else "ShipAmountUp"
        value = DECO_GEM_VALUE if gem else DECO_VALUE[0] + DECO_VALUE[1] * (d // 3)
        abilities.append({"id": d, "abilityDescIds": [deco_ability_text_id(first), deco_ability_text_id(second)],
                          "abilityTypes": [first, second],
                          "abilityValues": [round(as_bonus(first, value), 3), round(as_bonus(second, value / 2), 3)]})
        for level in range(1, DECO_LEVELS + 1):
            last = level == DECO_LEVELS
            levels.append({
                "id": d * 100 + level, "nextId": 0 if last else d * 100 + level + 1, "level": level,
                "nextLevelCost": big(0 if last else nice(line_income(line, 1) * 2 * (1.35 ** level))),
                "heart": big(nice(DECO_HEART_START * d * (1 + DECO_HEART_RISE) ** (level - 1))),
            })
    return decos, abilities, levels


def build_managers():
    managers, abilities = [], []
    per_kind = [1, 1, 1, 2, 2, 3, 3, 4]  # grades of the eight managers of each kind
    m = 0
    for kind in MANAGER_KINDS:
        for order, grade in enumerate(per_kind, start=1):
            m += 1
            kind_abilities = MANAGER_KIND_ABILITIES[kind]
            types = [kind_abilities[(order - 1) % len(kind_abilities)]]
            if grade >= 3:
                types.append(kind_abilities[order % len(kind_abilities)])
            managers.append({
                "id": m, "sortOrder": order, "nameId": manager_name_id(m), "typeNameId": MANAGER_KIND_TEXT[kind],
                "modelName": f"Manager_{m:02d}", "iconName": f"card_manager_{m:02d}",
                "typeIconName": f"icon_type_{kind.lower()}", "managerType": kind, "grade": GRADES[grade],
                "abilityId": m * 10 + 1,
            })
            for level in range(1, MANAGER_LEVELS + 1):
                last = level == MANAGER_LEVELS
                value = MANAGER_GRADE_VALUE[grade] * (1 + MANAGER_LEVEL_RISE * (level - 1))
                abilities.append({
                    "id": m * 10 + level, "nextId": 0 if last else m * 10 + level + 1, "level": level,
                    "abilityTypes": types, "descStringIds": [manager_ability_text_id(a) for a in types],
                    "abilityValues": [round(as_bonus(a, value if i == 0 else value / 2), 4) for i, a in enumerate(types)],
                    "needCardCount": 0 if last else MANAGER_CARDS[level - 1],
                    "needHeartCount": big(0 if last else MANAGER_HEARTS[level - 1] * grade),
                })
    return managers, abilities


def build_shop():
    rewards, packages, goods, shop = [], [], [], []

    def reward(kind, count, box=0, manager=0):
        rid = 100 + len(rewards) + 1
        rewards.append({"id": rid, "rewardType": kind, "minCount": count, "maxCount": count, "managerboxId": box,
                        "managerLinkId": manager})
        return rid

    def good(pay, name, price, reward_id=0, package_id=0, ads=0, icon="", limit=999999):
        gid = len(goods) + 1
        goods.append({"id": gid, "payType": pay, "nameId": SHOP_TEXT_IDS[name], "price": price, "rewardId": reward_id,
                      "rewardPackageId": package_id, "adsSystemId": ads, "iconName": icon, "limit": limit})
        return gid

    def package(*reward_ids):
        pid = len(packages) + 1
        packages.append({"id": pid, "rewardIds": list(reward_ids)})
        return pid

    def entry(sid, name, once, many=0, icon=""):
        shop.append({"id": sid, "nameId": SHOP_TEXT_IDS[name], "onceGoodsId": once, "manyGoodsId": many,
                     "iconName": icon})

    # Manager box tab: the wooden box by ad (free the first time), the heart box, the chest.
    entry(1, "FreeBox", good("Ads", "FreeBox", 0, reward("ManagerBox", 1, box=1), ads=2, icon="icon_box_wood"),
          icon="icon_box_wood")
    entry(2, "HeartBox", good("Heart", "HeartBox", 300, reward("ManagerBox", 1, box=2), icon="icon_box_heart"),
          good("Heart", "HeartBox", 2700, reward("ManagerBox", 10, box=2), icon="icon_box_heart"), icon="icon_box_heart")
    entry(3, "GemBox", good("Gem", "GemBox", 100, reward("ManagerBox", 1, box=3), icon="icon_box_treasure"),
          good("Gem", "GemBox", 900, reward("ManagerBox", 10, box=3), icon="icon_box_treasure"),
          icon="icon_box_treasure")
    # Gem tab: gem packs granted outright, gems by ad, hearts for gems.
    entry(11, "GemsSmall", good(OUTRIGHT, "GemsSmall", 0, reward("Gem", 100), icon="icon_gem_01"), icon="icon_gem_01")
    entry(12, "GemsMedium", good(OUTRIGHT, "GemsMedium", 0, reward("Gem", 550), icon="icon_gem_02"), icon="icon_gem_02")
    entry(13, "GemsLarge", good(OUTRIGHT, "GemsLarge", 0, reward("Gem", 1200), icon="icon_gem_03"), icon="icon_gem_03")
    entry(14, "GemsAd", good("Ads", "GemsAd", 0, reward("Gem", 10), ads=12, icon="icon_gem_ad", limit=5),
          icon="icon_gem_ad")
    entry(15, "HeartsSmall", good("Gem", "HeartsSmall", 50, reward("Heart", 500), icon="icon_heart_01"),
          icon="icon_heart_01")
    entry(16, "HeartsLarge", good("Gem", "HeartsLarge", 200, reward("Heart", 2500), icon="icon_heart_02"),
          icon="icon_heart_02")
    # Package tab: no ads, the starter package, the manager package (two cards shown).
    no_ads = package(reward("NoAds", 1), reward("Gem", 200))
    entry(21, "NoAds", good(OUTRIGHT, "NoAds", 0, package_id=no_ads, icon="icon_noads", limit=1), icon="icon_noads")
    starter = package(reward("Gem", 300), reward("Heart", 1000), reward("ManagerBox", 3, box=3))
    entry(22, "Starter", good(OUTRIGHT, "Starter", 0, package_id=starter, icon="icon_package_starter", limit=1),
          icon="icon_package_starter")
    manager_pack = package(reward("Manager", 1, manager=8), reward("Manager", 1, manager=16), reward("Gem", 500))
    entry(23, "Manager", good(OUTRIGHT, "Manager", 0, package_id=manager_pack, icon="icon_package_manager", limit=1),
          icon="icon_package_manager")
    captain = package(reward("Manager", 1, manager=24), reward("ManagerBox", 5, box=2), reward("Heart", 5000))
    entry(24, "Captain", good(OUTRIGHT, "Captain", 0, package_id=captain, icon="icon_package_captain", limit=3),
          icon="icon_package_captain")
    return shop, goods, rewards, packages


def build_attendance(rewards):
    """Two seven-day calendars that follow each other and start over."""
    days = [
        [("Heart", 100), ("Gem", 10), ("Heart", 200), ("ManagerBox", 1), ("Heart", 300), ("Gem", 20), ("ManagerBox", 3)],
        [("Heart", 300), ("Gem", 20), ("Heart", 500), ("ManagerBox", 2), ("Heart", 800), ("Gem", 40), ("Gem", 100)],
    ]
    rows = []
    for level, calendar in enumerate(days, start=1):
        for day, (kind, count) in enumerate(calendar, start=1):
            rid = len(rewards) + 101
            rewards.append({"id": rid, "rewardType": kind, "minCount": count, "maxCount": count,
                            "managerboxId": (1 if level == 1 else 2) if kind == "ManagerBox" else 0,
                            "managerLinkId": 0})
            aid = (level - 1) * 7 + day
            rows.append({"id": aid, "level": level, "day": day, "nextId": aid % (7 * len(days)) + 1,
                         "iconName": f"icon_attendance_{kind.lower()}", "rewardLinkId": rid,
                         "dayNameId": day_name_id(day)})
    return rows


def build_quests():
    """One section of the quest line per prestige tier; each ends by opening the next tier."""
    quests = []
    tiers = len(PRESTIGE_GOLD_RATE)
    for tier in range(1, tiers + 1):
        rate = PRESTIGE_GOLD_RATE[tier - 1]
        section = []

        def add(kind, arg, value, reward_type="Gold", reward=None, desc=0, level=1, line=0):
            if reward is None:
                reward = nice(3 * line_income(line, level, rate))
            section.append((kind, arg, value, reward_type, reward, desc))

        for k in range(LINES):
            sid = k + 1
            base = 10 + 20 * k
            add("FishingSpotBuyByType", sid, 1, desc=spot_name_id(k), line=k)
            add("StallBuyByType", sid, 1, desc=stall_name_id(k), line=k)
            add("StallPriceLevelByType", sid, base, desc=stall_name_id(k), level=base, line=k)
            add("DeliveryVolumeLevelByType", sid, base, desc=stall_name_id(k), level=base, line=k)
            add("FishingSpotVolumeLevelByType", sid, base, desc=spot_name_id(k), level=base, line=k)
            if k % 3 == 0:
                add("FishingSpotHireLevelByType", sid, 2 + (k > 0), "Gem", 20, spot_name_id(k), line=k)
                add("FishingSpotMoveLevelByType", sid, 3 + k, desc=spot_name_id(k), level=base, line=k)
                add("DeliveryProcessLevelByType", sid, 3 + k, desc=stall_name_id(k), level=base, line=k)
            elif k % 3 == 1:
                add("FishingSpotProcessLevelByType", sid, 3 + k, desc=spot_name_id(k), level=base, line=k)
                add("DeliveryMoveLevelByType", sid, 3 + k, desc=stall_name_id(k), level=base, line=k)
                add("StallProcessLevelByType", sid, 3 + k, desc=stall_name_id(k), level=base, line=k)
            else:
                add("FishingSpotHireLevelByType", sid, 3, "Gem", 30, spot_name_id(k), line=k)
                add("StallProcessLevelByType", sid, 5 + k, desc=stall_name_id(k), level=base, line=k)
            deco = min(DECO_COUNT, (tier - 1) * 2 + 1 + k // 3)
            if k in (1, 4):
                add("DecoBuyByType", deco, 1, "Heart", 50 * tier, deco_name_id(deco))
            if k == 2:
                add("HeartGet", 0, nice(200 * tier), "Gem", 20)
            if k == 3:
                add("GoldGet", 0, nice(10 * line_income(k, base, rate)), level=base, line=k)
        if tier < tiers:
            add("PrestigeOpenBytype", tier + 1, 1, "Gem", 100, prestige_name_id(tier + 1))
        else:
            add("GoldGet", 0, nice(20 * line_income(LINES - 1, 300, rate)), level=300, line=LINES - 1)
        for step, (kind, arg, value, reward_type, reward, desc) in enumerate(section, start=1):
            last = step == len(section)
            next_id = quest_id(tier + 1, 1) if last and tier < tiers else (0 if last else quest_id(tier, step + 1))
            quests.append({"id": quest_id(tier, step), "nextId": next_id, "questType": kind, "questTypeArg": arg,
                           "questValue": big(value), "rewardType": reward_type, "rewardValue": big(reward),
                           "descId": desc})
    return quests


def build_tutorial():
    """The tutorial groups: each entry row starts a chain of its own group."""
    def step(tid, group, next_id, prefab, tag="", focus="None", use_focus=False, hold=False, line=None, skip=False,
             delay=0.3):
        return {"id": tid, "groupId": group, "nextId": next_id, "prefabName": prefab, "tagName": tag,
                "focusType": focus, "useFocus": use_focus, "holdFocus": hold, "focusFadeTime": 0.3,
                "focusScaleTime": 0.4, "openDelayTime": delay, "openEventTime": 0.0, "closeEventTime": 0.25,
                "closeDelayTime": 0.1, "nameId": TUTORIAL_SPEAKER_ID if line else 0,
                "descId": TUTORIAL_LINE_IDS[line] if line else 0, "useSkip": skip}

    dialog, button, camera = "DialogTutorial", "ButtonTutorial", "MoveCameraTutorial"
    return [
        step(1, 1, 2, dialog, line="Welcome", skip=True, delay=0.5),
        step(2, 1, 3, camera, "Tutorial_Dock"),
        step(3, 1, 4, dialog, "Tutorial_DockButton", "Circle", True, line="Dock"),
        step(4, 1, 0, button, "Tutorial_DockButton", "Circle", True),
        step(101, 101, 102, dialog, line="BuildSpot"),
        step(102, 101, 0, button, "Tutorial_CreateFishingSpotButton", "Rect", True),
        step(201, 201, 0, button, "Tutorial_MsgConfirmButton", "Rect", True),
        step(301, 301, 0, dialog, "Tutorial_FishingSpotBuild", "Circle", True, line="Building"),
        step(401, 401, 402, dialog, line="NeedStall"),
        step(402, 401, 0, button, "Tutorial_DockButton", "Circle", True),
        step(501, 501, 0, button, "Tutorial_CreateStallButton", "Rect", True),
        step(601, 601, 0, button, "Tutorial_MsgConfirmButton", "Rect", True),
        step(701, 701, 0, dialog, "Tutorial_StallBuild", "Circle", True, line="Courier"),
        step(801, 801, 802, dialog, line="Shop"),
        step(802, 801, 0, button, "Tutorial_ShopButton", "Circle", True),
        step(901, 901, 902, dialog, line="FreeBox"),
        step(902, 901, 0, button, "Tutorial_FreeManagerBoxButton", "Rect", True),
        step(1001, 1001, 1002, dialog, line="CloseShop"),
        step(1002, 1001, 0, button, "Tutorial_ShopCloseButton", "Circle", True),
        step(2001, 2001, 0, dialog, line="Deco"),
        step(3001, 3001, 0, dialog, line="Manager"),
        step(4001, 4001, 0, dialog, line="Prestige"),
    ]


def build_texts(tables):
    """The String rows (every text in every language column) and the Language rows."""
    entries = {}  # id: (argument count, (en, kr, jp, de, es))

    def put(sid, args, en, kr, jp, de, es):
        if sid in entries:
            raise DataError(f"String {sid} defined twice")
        entries[sid] = (args, (en, kr, jp, de, es))

    for sid, args, *words in texts.CODE_TEXTS:
        put(sid, args, *words)
    for k in range(LINES):
        put(spot_name_id(k), 0, *texts.SPOT_NAMES[k])
        put(spot_grade_id(k), 0, *texts.SPOT_GRADES[k])
        put(stall_name_id(k), 0, *texts.STALL_NAMES[k])
        put(fish_name_id(k), 0, *texts.FISH_NAMES[k])
    for d in range(1, DECO_COUNT + 1):
        put(deco_name_id(d), 0, *texts.DECO_NAMES[d - 1])
    for m, (en, kr, jp) in enumerate(texts.MANAGER_NAMES, start=1):
        put(manager_name_id(m), 0, en, kr, jp, en, en)
    for ability, words in texts.MANAGER_ABILITY_TEXTS.items():
        put(manager_ability_text_id(ability), 1, *words)
    for b, words in enumerate(texts.MANAGER_BOX_NAMES, start=1):
        put(box_name_id(b), 0, *words)
    for tier, words in enumerate(texts.PRESTIGE_NAMES, start=1):
        put(prestige_name_id(tier), 0, *words)
    put(PRESTIGE_DESC_ID, 1, *texts.PRESTIGE_DESC)
    for name, words in texts.SHOP_TEXTS.items():
        put(SHOP_TEXT_IDS[name], 0, *words)
    for d, words in enumerate(texts.DAY_NAMES, start=1):
        put(day_name_id(d), 0, *words)
    for q, words in enumerate(texts.QUEST_TITLES):
        put(quest_title_id(q), 0, *words)
    for b, words in enumerate(texts.BOOSTER_TEXTS):
        put(booster_text_id(b), 0, *words)
    for lang, name in enumerate(texts.LANGUAGE_NAMES):
        put(language_name_id(lang), 0, name, name, name, name, name)
    put(TUTORIAL_SPEAKER_ID, 0, *texts.TUTORIAL_SPEAKER)
    for name, words in texts.TUTORIAL_LINES.items():
        put(TUTORIAL_LINE_IDS[name], 0, *words)

    offered = {"En": 0, **{lang: i + 1 for i, lang in enumerate(texts.OFFERED)}}
    rows = []
    for sid in sorted(entries):
        args, words = entries[sid]
        columns = [words[offered[lang]] if lang in offered else words[0] for lang in LANGUAGES]
        rows.append({"id": sid, "text": columns})
    languages = [{"id": i + 1, "languageType": lang, "stringIndex": i, "stringLinkId": language_name_id(i),
                  "use": lang in offered} for i, lang in enumerate(LANGUAGES)]
    build_texts.arguments = {sid: args for sid, (args, _) in entries.items()}
    return rows, languages


# ---------------------------------------------------------------------------------------------
# Settings assets
# ---------------------------------------------------------------------------------------------

def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def build_settings(existing_aes):
    game = {
        "$type": "GameSettings",
        "m_app": {"language": "En", "privacyUrl": "https://www.example.com/harbour/privacy",
                  "facebookUrl": "https://www.example.com/harbour"},
        "m_file": {"saveFileName": "HarbourData_001", "autoSaveFileName": "HarbourAutoData_001",
                   "savePlayedTimeFileName": "HarbourPlayedTime_001", "screenShotFileName": "Harbour_Screenshot.png"},
        "m_msg": {"oneTimeProcessCount": 50},
        "m_realServer": {"type": "Production",
                         "url": {"development": "https://dev.example.com/harbour",
                                 "staging": "https://staging.example.com/harbour",
                                 "production": "https://api.example.com/harbour"},
                         "crypt": {"enable": False, "iv": "", "key": ""}},
        "m_materials": {"shadowMeshMateral": "ShadowOnly"},
        "m_equipIconColor": {"noneColor": color(0.6, 0.6, 0.6), "stallColor": color(0.95, 0.55, 0.2),
                             "deliveryColor": color(0.35, 0.75, 0.35), "fishingSpotColor": color(0.25, 0.55, 0.95)},
        "m_managerGradeTextColor": {"commonColor": color(0.85, 0.85, 0.85), "uncommonColor": color(0.35, 0.8, 0.4),
                                    "rareColor": color(0.3, 0.55, 1.0), "legendaryColor": color(1.0, 0.75, 0.15)},
        "m_managerGradeIcon": {g.lower(): f"icon_grade_{g.lower()}" for g in GRADES.values()},
        "m_managerGradeBg": {g.lower(): f"card_bg_{g.lower()}" for g in GRADES.values()},
        "m_managerTypeTextColor": {"stallColor": color(0.95, 0.55, 0.2), "deliveryColor": color(0.35, 0.75, 0.35),
                                   "fishingSpotColor": color(0.25, 0.55, 0.95)},
        "m_upgradeContentIcon": {
            "stallProduct": "icon_upgrade_stall_product", "stallProcess": "icon_upgrade_stall_process",
            "transporterTransport": "icon_upgrade_transporter_transport",
            "transporterMove": "icon_upgrade_transporter_move",
            "transportertProcess": "icon_upgrade_transporter_process", "shipTransport": "icon_upgrade_ship_transport",
            "shipMove": "icon_upgrade_ship_move", "shipProcess": "icon_upgrade_ship_process",
            "shipHire": "icon_upgrade_ship_hire"},
        "m_anglerModel": {"models": {str(level): f"Model/Angler/{name}" for level, name in ANGLER_MODELS.items()}},
    }
    debug = {"$type": "DebugSettings", "m_console": {"m_level": "Warn", "customLevel": -1}, "m_isDebugMode": False,
             "m_showGameGUI": False, "m_skipCartoon": False, "m_skipTutorial": False, "m_skipAttendance": False}
    models = ([f"Model/Ship/Ship_{k + 1:02d}" for k in range(LINES)]
              + [f"Model/Cart/Cart_{k + 1:02d}" for k in range(LINES)]
              + [f"Model/Character/CourierCat_{k + 1:02d}" for k in range(LINES)]
              + [f"Model/Character/Manager_{m:02d}" for m in range(1, 25)]
              + [f"Model/Angler/{name}" for name in ANGLER_MODELS.values()]
              + [f"Model/Car/{name}" for name in CAR_MODELS])
    pools = {"$type": "PoolSettings", "gamePools": [
        {"resPath": path, "initCount": pool_size(path), "maxCount": -1, "isUI": False} for path in models]}
    db = (existing_aes or {}).get("db") or {"key": base64.b64encode(secrets.token_bytes(32)).decode(),
                                            "iv": base64.b64encode(secrets.token_bytes(16)).decode()}
    aes = {"$type": "AESSettings", "table": {"key": "", "iv": ""}, "db": db}
    return {"GameSettings": game, "DebugSettings": debug, "PoolSettings": pools, "AESSettings": aes}


def pool_size(path):
    if "/Car/" in path:
        return 6
    if "/Angler/" in path:
        return LINES
    return 1


# ---------------------------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------------------------

def check(tables, settings):
    errors = []

    def fail(table, row, column, message):
        errors.append(f"{table} row {row} column {column}: {message}")

    by_id = {}
    for name, rows in tables.items():
        ids = {}
        for row in rows:
            if row["id"] in ids:
                fail(name, row["id"], "id", "duplicate id")
            ids[row["id"]] = row
        by_id[name] = ids

    def ref(table, row, column, target, value, allow_zero=False):
        if allow_zero and value <= 0:
            return
        if value not in by_id[target]:
            fail(table, row["id"], column, f"names {target} row {value}, which does not exist")

    for name, rows in tables.items():
        for row in rows:
            for column, value in row.items():
                if column.endswith("Cost") or column in ("cost", "price", "defaultGold", "upgradeVolume", "heart",
                                                         "questValue", "rewardValue", "needHeartCount"):
                    if isinstance(value, str) and not value.isdigit():
                        fail(name, row["id"], column, f"big integer {value!r} is not a string of digits")

    field = tables["Field"][0]
    ref("Field", field, "dockId", "Dock", field["dockId"])
    if field["dockId"] != field["id"]:
        fail("Field", field["id"], "dockId", "the dock must have the field's id")
    ref("Field", field, "startPrestigeId", "Prestige", field["startPrestigeId"])
    ref("Field", field, "startLinearQuestId", "LinearQuest", field["startLinearQuestId"])
    for dock in tables["Dock"]:
        ref("Dock", dock, "startFishingSpotId", "FishingSpot", dock["startFishingSpotId"])
        ref("Dock", dock, "startDeliveryId", "Delivery", dock["startDeliveryId"])
        ref("Dock", dock, "startStallId", "Stall", dock["startStallId"])
        for fish in dock["fishIds"]:
            ref("Dock", dock, "fishIds", "Fish", fish)

    string_ids = by_id["String"]

    def text(table, row, column, value, allow_zero=False):
        if allow_zero and value <= 0:
            return
        if value not in string_ids:
            fail(table, row["id"], column, f"names String row {value}, which does not exist")

    chains = [
        ("FishingSpot", "FishingSpotLevels", ["nextAnglerHireId", "nextShipMoveId", "nextShipProcessId"]),
        ("Stall", "StallLevels", ["nextProcessId"]),
        ("Delivery", "DeliveryLevels", ["nextMoveId", "nextProcessId"]),
    ]
    for content, levels, next_columns in chains:
        for row in tables[content]:
            ref(content, row, "startLevelsId", levels, row["startLevelsId"])
            ref(content, row, "fieldId", "Field", row["fieldId"])
            ref(content, row, "nextId", content, row["nextId"], allow_zero=True)
            ref(content, row, "prevId", content, row["prevId"], allow_zero=True)
            if "fishId" in row:
                ref(content, row, "fishId", "Fish", row["fishId"])
            if "nameId" in row:
                text(content, row, "nameId", row["nameId"])
            for column in next_columns:
                walk_chain(levels, by_id[levels], row["startLevelsId"], column, fail)
    for row in tables["FishingSpot"]:
        text("FishingSpot", row, "gradeNameId", row["gradeNameId"])
    for row in tables["Stall"]:
        ref("Stall", row, "deliveryId", "Delivery", row["deliveryId"])
    for row in tables["Fish"]:
        text("Fish", row, "nameId", row["nameId"])

    # Spots, stalls and deliveries chain from the dock's start ids through every row.
    dock = tables["Dock"][0]
    for content, start in (("FishingSpot", "startFishingSpotId"), ("Stall", "startStallId"),
                           ("Delivery", "startDeliveryId")):
        seen, current = [], dock[start]
        while current > 0 and current not in seen:
            seen.append(current)
            current = by_id[content][current]["nextId"] if current in by_id[content] else 0
        if current > 0:
            fail(content, current, "nextId", "the build order loops")
        if len(seen) != len(tables[content]):
            fail(content, dock[start], "nextId", "the build order does not reach every row")

    for curve, key, content in (("FishingSpotUpgrade", "fishingSpotId", "FishingSpot"),
                                ("StallUpgrade", "stallId", "Stall"), ("DeliveryUpgrade", "deliveryId", "Delivery")):
        check_curves(curve, key, tables[curve], by_id[content], fail)

    for row in tables["Deco"]:
        ref("Deco", row, "fieldId", "Field", row["fieldId"])
        text("Deco", row, "nameId", row["nameId"])
        ref("Deco", row, "startLevelsId", "DecoLevels", row["startLevelsId"])
        ref("Deco", row, "abilityLinkId", "DecoAbility", row["abilityLinkId"])
        ref("Deco", row, "cutSceneId", "CutScene", row["cutSceneId"])
        if row["costType"] == "Gem" and int(row["cost"]) > 2 ** 31 - 1:
            fail("Deco", row["id"], "cost", "a gem price must fit in a 32-bit int")
        walk_chain("DecoLevels", by_id["DecoLevels"], row["startLevelsId"], "nextId", fail)
    for row in tables["DecoAbility"]:
        parallel("DecoAbility", row, ["abilityDescIds", "abilityTypes", "abilityValues"], fail)
        for sid in row["abilityDescIds"]:
            text("DecoAbility", row, "abilityDescIds", sid)

    grades_with_managers = set()
    for row in tables["Manager"]:
        grades_with_managers.add(row["grade"])
        text("Manager", row, "nameId", row["nameId"])
        text("Manager", row, "typeNameId", row["typeNameId"])
        ref("Manager", row, "abilityId", "ManagerAbility", row["abilityId"])
        walk_chain("ManagerAbility", by_id["ManagerAbility"], row["abilityId"], "nextId", fail)
    for row in tables["ManagerAbility"]:
        parallel("ManagerAbility", row, ["abilityTypes", "descStringIds", "abilityValues"], fail)
        for sid in row["descStringIds"]:
            text("ManagerAbility", row, "descStringIds", sid)
    for row in tables["ManagerBox"]:
        text("ManagerBox", row, "nameId", row["nameId"])
        ref("ManagerBox", row, "prefabResId", "Resource", row["prefabResId"])
        parallel("ManagerBox", row, ["gradeTypes", "probabilities"], fail)
        for grade in row["gradeTypes"]:
            if grade not in grades_with_managers:
                fail("ManagerBox", row["id"], "gradeTypes", f"grade {grade} has no managers")
        total = sum(f32(p) for p in row["probabilities"])
        if abs(total - 1.0) > 1e-5:
            fail("ManagerBox", row["id"], "probabilities", f"chances add up to {total * 100:.4f} %, not 100 %")
    if set(GRADES.values()) - grades_with_managers:
        fail("Manager", 0, "grade", "every grade needs managers")

    for row in tables["Prestige"]:
        text("Prestige", row, "nameId", row["nameId"])
        text("Prestige", row, "descStringId", row["descStringId"])
        ref("Prestige", row, "resId", "Resource", row["resId"])
        ref("Prestige", row, "nextId", "Prestige", row["nextId"], allow_zero=True)
        ref("Prestige", row, "prevId", "Prestige", row["prevId"], allow_zero=True)
        ref("Prestige", row, "startLinearQuestId", "LinearQuest", row["startLinearQuestId"])
    walk_chain("Prestige", by_id["Prestige"], 1, "nextId", fail)

    for row in tables["Shop"]:
        text("Shop", row, "nameId", row["nameId"])
        ref("Shop", row, "onceGoodsId", "Goods", row["onceGoodsId"], allow_zero=True)
        ref("Shop", row, "manyGoodsId", "Goods", row["manyGoodsId"], allow_zero=True)
    for row in tables["Goods"]:
        text("Goods", row, "nameId", row["nameId"])
        if row["rewardPackageId"] > 0:
            ref("Goods", row, "rewardPackageId", "RewardPackage", row["rewardPackageId"])
        else:
            ref("Goods", row, "rewardId", "Reward", row["rewardId"])
        ref("Goods", row, "adsSystemId", "AdsSystem", row["adsSystemId"], allow_zero=True)
        if row["payType"] == "Ads" and row["adsSystemId"] <= 0:
            fail("Goods", row["id"], "adsSystemId", "goods paid by an ad need an ad placement")
    for row in tables["Reward"]:
        if row["rewardType"] == "ManagerBox":
            ref("Reward", row, "managerboxId", "ManagerBox", row["managerboxId"])
        if row["rewardType"] == "Manager":
            ref("Reward", row, "managerLinkId", "Manager", row["managerLinkId"])
    for row in tables["RewardPackage"]:
        for rid in row["rewardIds"]:
            ref("RewardPackage", row, "rewardIds", "Reward", rid)
    pay_types = {row["payType"] for row in tables["Goods"]}
    for pay in ("Ads", "Gem", "Heart", OUTRIGHT):
        if pay not in pay_types:
            fail("Goods", 0, "payType", f"no goods are paid by {pay}")

    for row in tables["Attendance"]:
        ref("Attendance", row, "rewardLinkId", "Reward", row["rewardLinkId"])
        ref("Attendance", row, "nextId", "Attendance", row["nextId"])
        text("Attendance", row, "dayNameId", row["dayNameId"])
    seen, current = set(), 1
    while current in by_id["Attendance"] and current not in seen:
        seen.add(current)
        current = by_id["Attendance"][current]["nextId"]
    if current != 1 or len(seen) != len(tables["Attendance"]):
        fail("Attendance", 1, "nextId", "the calendar must run through every day and start over at row 1")

    quest_types = {row["questType"] for row in tables["QuestType"]}
    for row in tables["QuestType"]:
        text("QuestType", row, "nameId", row["nameId"])
    used_kinds = set()
    quest_targets = {"FishingSpot": "FishingSpot", "Stall": "Stall", "Delivery": "Delivery", "Deco": "Deco",
                     "Prestige": "Prestige"}
    for row in tables["LinearQuest"]:
        used_kinds.add(row["questType"])
        if row["questType"] not in quest_types:
            fail("LinearQuest", row["id"], "questType", f"{row['questType']} has no QuestType row")
        ref("LinearQuest", row, "nextId", "LinearQuest", row["nextId"], allow_zero=True)
        text("LinearQuest", row, "descId", row["descId"], allow_zero=True)
        if row["rewardType"] not in ("Gold", "Heart", "Gem"):
            fail("LinearQuest", row["id"], "rewardType", "a quest pays gold, hearts or gems")
        for prefix, target in quest_targets.items():
            if row["questType"].startswith(prefix):
                ref("LinearQuest", row, "questTypeArg", target, row["questTypeArg"])
    walk_chain("LinearQuest", by_id["LinearQuest"], field["startLinearQuestId"], "nextId", fail)
    for kind in QUEST_TYPES:
        if kind not in used_kinds:
            fail("LinearQuest", 0, "questType", f"the quest line never asks for {kind}")

    booster_kinds = set()
    for row in tables["Booster"]:
        key = (row["fieldId"], row["type"])
        if key in booster_kinds:
            fail("Booster", row["id"], "type", "a field has one booster per kind")
        booster_kinds.add(key)
        ref("Booster", row, "adsystemId", "AdsSystem", row["adsystemId"])
        ref("Booster", row, "fieldId", "Field", row["fieldId"])
        text("Booster", row, "stringId", row["stringId"])
    for kind in ("Gold", "Fishing", "Courier", "Car"):
        if (FIELD_ID, kind) not in booster_kinds:
            fail("Booster", 0, "type", f"the field has no {kind} booster")

    for placement in ADS_SYSTEM:
        if placement not in by_id["AdsSystem"]:
            fail("AdsSystem", placement, "id", "every ad placement needs a row")
    for unit in ("Interstitial", "Reward"):
        if not any(r["com"] == "AdMob" and r["device"] == "Android" and r["unit"] == unit and r["unitIndex"] == 0
                   for r in tables["AdsId"]):
            fail("AdsId", 0, "unit", f"no AdMob Android {unit} unit 0")
    for cid in CONFIG_READ:
        if cid not in by_id["Config"]:
            fail("Config", cid, "id", "a Config id the code reads has no row")
    for cid in (204, 205):
        ref("Config", by_id["Config"][cid], "value", "CutScene", int(by_id["Config"][cid]["value"]))
    pool_names = [row["fileName"] for row in tables["ObjectPool"]]
    pool_names += [p["resPath"].rsplit("/", 1)[-1] for p in settings["PoolSettings"]["gamePools"]]
    for name in {n for n in pool_names if pool_names.count(n) > 1}:
        fail("ObjectPool", 0, "fileName", f"pool {name} is created twice")
    for _, name, _, _ in UI_POOLS:
        if name not in pool_names:
            fail("ObjectPool", 0, "fileName", f"no pool for {name}")
    for content, column in (("FishingSpot", "shipModelName"), ("Delivery", "catModelName"),
                            ("Delivery", "cartModelName"), ("Manager", "modelName")):
        for row in tables[content]:
            if row[column] not in pool_names:
                fail(content, row["id"], column, f"pool {row[column]} does not exist")

    groups = {}
    for row in tables["Tutorial"]:
        groups.setdefault(row["groupId"], []).append(row)
        ref("Tutorial", row, "nextId", "Tutorial", row["nextId"], allow_zero=True)
        text("Tutorial", row, "nameId", row["nameId"], allow_zero=True)
        text("Tutorial", row, "descId", row["descId"], allow_zero=True)
        if row["nextId"] > 0 and by_id["Tutorial"].get(row["nextId"], {}).get("groupId") != row["groupId"]:
            fail("Tutorial", row["id"], "nextId", "a step's next step belongs to the same group")
    for entry in (1, 101, 201, 301, 401, 501, 601, 701, 801, 901, 1001, 2001, 3001, 4001):
        if entry not in by_id["Tutorial"]:
            fail("Tutorial", entry, "id", "a tutorial step the code starts has no row")

    for row in tables["Language"]:
        text("Language", row, "stringLinkId", row["stringLinkId"])
    check_texts(tables, fail)

    if errors:
        raise DataError("\n".join(errors))


def walk_chain(table, rows, start, column, fail):
    seen = set()
    current = start
    while current > 0:
        if current in seen:
            fail(table, current, column, "the chain loops")
            return
        seen.add(current)
        if current not in rows:
            fail(table, current, column, "the chain names a row that does not exist")
            return
        current = rows[current][column]


def parallel(table, row, columns, fail):
    lengths = {len(row[c]) for c in columns}
    if len(lengths) != 1 or 0 in lengths:
        fail(table, row["id"], columns[0], "the parallel lists differ in length")


def check_curves(table, key, rows, contents, fail):
    """Every level from 1 up to the counter's last one is covered, each segment's factor stays
    finite to its end, and every step adds value: the volume rises at every level (no flat
    tail).

    A curve either ends with an open-ended segment or stops: then the content's cost and
    volume curves end at the same level, the counter's maximum, which the game reads from them.
    """
    for content in contents:
        ends = {}
        for category in ("Cost", "Volume"):
            segments = sorted((r for r in rows if r[key] == content and r["category"] == category),
                              key=lambda r: r["minLevel"])
            expected, previous = 1, None
            for row in segments:
                if row["minLevel"] != expected:
                    fail(table, row["id"], "minLevel", f"levels from {expected} are not covered")
                end = row["maxLevel"] if row["maxLevel"] > 0 else 2 ** 31 - 1
                factor = f32(f32(1 + f32(row["riseRate"])) ** (end - row["minLevel"])) \
                    if row["riseRate"] != 0 else 1.0
                if not math.isfinite(factor) or factor * 1e6 > FLT_MAX:
                    fail(table, row["id"], "riseRate", "the factor overflows single precision before the segment ends")
                elif end > row["minLevel"] and category == "Volume":
                    check_rising(table, row, end if row["maxLevel"] > 0 else row["minLevel"] + 1, fail)
                if category == "Volume" and previous is not None \
                        and int(row["upgradeVolume"]) <= segment_value(previous, previous["maxLevel"]):
                    fail(table, row["id"], "upgradeVolume", f"the volume does not rise into level {row['minLevel']}")
                previous = row
                if row["maxLevel"] == 0:
                    expected = None
                    break
                expected = row["maxLevel"] + 1
            ends[category] = None if expected is None else expected - 1
        if ends["Cost"] != ends["Volume"]:
            fail(table, content, "maxLevel", f"the cost curve ends at {ends['Cost']} and the volume curve at "
                                             f"{ends['Volume']}: the counter stops at one level for both")


def segment_value(row, level):
    return curve_value(int(row["upgradeVolume"]), f32(row["riseRate"]), level - row["minLevel"])


def check_rising(table, row, last, fail):
    """Each level of a segment up to `last` is worth more than the one before: a flat step
    costs gold and adds nothing."""
    value = segment_value(row, row["minLevel"])
    for level in range(row["minLevel"] + 1, last + 1):
        following = segment_value(row, level)
        if following <= value:
            fail(table, row["id"], "riseRate", f"flat: level {level} is worth no more than level {level - 1}")
            return
        value = following


def check_texts(tables, fail):
    arguments = build_texts.arguments
    offered = [i for i, row in enumerate(tables["Language"]) if row["use"]]
    if len(offered) < 5:
        fail("Language", 0, "use", "English and at least four more languages must be offered")
    for row in tables["String"]:
        expected = arguments[row["id"]]
        if len(row["text"]) != len(LANGUAGES):
            fail("String", row["id"], "text", "needs one text per language column")
        for column, value in enumerate(row["text"]):
            found = format_arguments(value)
            if found is None:
                fail("String", row["id"], f"text[{column}]", f"{value!r} is not a valid format text")
            elif found != expected:
                fail("String", row["id"], f"text[{column}]", f"{value!r} has {found} arguments, callers pass "
                                                             f"{expected}")
            if not value and column in offered:
                fail("String", row["id"], f"text[{column}]", "empty text in an offered language")


def format_arguments(value):
    """The number of distinct {n} arguments of a composite format text, or None when malformed."""
    indexes, i = set(), 0
    while i < len(value):
        c = value[i]
        if c == "{":
            if value.startswith("{{", i):
                i += 2
                continue
            end = value.find("}", i)
            if end < 0:
                return None
            body = value[i + 1:end].split(":")[0].split(",")[0]
            if not body.isdigit():
                return None
            indexes.add(int(body))
            i = end + 1
        elif c == "}":
            if not value.startswith("}}", i):
                return None
            i += 2
        else:
            i += 1
    if indexes and indexes != set(range(len(indexes))):
        return None
    return len(indexes)


# ---------------------------------------------------------------------------------------------
# A simulated play-through
# ---------------------------------------------------------------------------------------------

class Line:
    def __init__(self, k):
        self.k = k
        self.ready_at = None   # when both spot and stall stand
        self.spot = self.stall = False
        self.sale = self.catch = self.load = 1
        self.hire = 1
        self.ship_move = self.ship_process = self.courier_move = self.courier_process = self.sale_time = 1


def line_gold_per_minute(line, rate, customers):
    k = line.k
    demand_visits = min(customers, 60 / (chain_time(SALE_TIME, line.sale_time) + CUSTOMER_VISIT_SECONDS))
    demand = volume_at(SALE_VOLUME_START, line.sale) * demand_visits
    ship = (volume_at(ship_volume_start(k), line.catch) * line.hire * 60
            / ship_trip_seconds(chain_speed(SHIP_SPEED, line.ship_move), chain_time(SHIP_PROCESS_TIME, line.ship_process)))
    courier = (volume_at(courier_volume_start(k), line.load) * 60
               / courier_trip_seconds(chain_speed(COURIER_SPEED, line.courier_move),
                                      chain_time(COURIER_PROCESS_TIME, line.courier_process)))
    return min(demand, ship, courier) * FISH_PRICE[k] * (1 + rate)


class Run:
    """What one prestige run of the simulated player saw."""

    def __init__(self, tier, start):
        self.tier, self.start, self.end = tier, start, None
        self.paybacks = []        # (minute, payback minutes) of every bought upgrade
        self.prestige_minutes = None  # the next tier's cost in minutes of income when saving began

    def payback_trend(self):
        """Mean payback of the first and of the last third of the run's upgrades."""
        n = len(self.paybacks)
        if n < 6:
            return None
        first = [p for _, p in self.paybacks[:n // 3]]
        last = [p for _, p in self.paybacks[-(n // 3):]]
        return sum(first) / len(first), sum(last) / len(last)


def offline_profit_per_minute(lines, rate):
    """The harbour's profit per minute as the offline reward reads it: the activated stalls'
    prices (one sale each) times the main traffic's cars per minute, halved."""
    prices = sum(volume_at(SALE_VOLUME_START, ln.sale) * FISH_PRICE[ln.k] * (1 + rate) for ln in lines if ln.stall)
    return prices * OFFLINE_CARS_PER_MINUTE / 2


def offline_reward(lines, rate, seconds):
    """Gold for a break of `seconds`: profit per minute x whole (t / 60 x 0.5), t capped."""
    t = min(seconds, MAX_OFFLINE_SECONDS)
    return offline_profit_per_minute(lines, rate) * int(t / 60 * 0.5)


def simulate(report, breaks=False):
    """A player who always buys what adds the most income per gold, saves for the next prestige
    once it costs at most SAVE_FOR_PRESTIGE_MINUTES of income and buys it as soon as the gold
    covers it. With `breaks` the player plays SESSION_MINUTES, then leaves the harbour for
    BREAK_HOURS and takes the offline reward on return."""
    tier, gold, now, played = 1, float(DEFAULT_GOLD), 0.0, 0.0
    lines = [Line(k) for k in range(LINES)]
    events, worst = [], (0.0, "")
    runs = [Run(1, 0.0)]
    longest_wait = (0.0, "")
    end = (SIMULATED_DAYS * 24 if breaks else SIMULATED_HOURS) * 3600
    session_end = SESSION_MINUTES * 60

    def rate():
        return PRESTIGE_GOLD_RATE[tier - 1]

    def income(ls, harbour=None):
        """Gold per minute of the lines `ls`, customers shared among the open lines of `harbour`."""
        def open_lines(group):
            return [ln for ln in group if ln.ready_at is not None and ln.ready_at <= now]
        active = open_lines(ls)
        everyone = open_lines(harbour) if harbour is not None else active
        if not active:
            return 0.0
        everyone = everyone or active
        customers = sum(CUSTOMERS_PER_MINUTE[ln.k] for ln in everyone) / len(everyone)
        return sum(line_gold_per_minute(ln, rate(), customers) for ln in active)

    def options():
        built = [ln for ln in lines if ln.stall]
        nxt = len(built)
        if nxt < LINES:
            yield ("build", nxt), spot_cost(nxt) + stall_cost(nxt)
        for ln in built:
            k = ln.k
            counters = {
                "sale": cost_at(line_upgrade_cost_start(k) * STALL_COST_SHARE, ln.sale),
                "catch": cost_at(line_upgrade_cost_start(k) * SHIP_COST_SHARE, ln.catch),
                "load": cost_at(line_upgrade_cost_start(k) * COURIER_COST_SHARE, ln.load),
            }
            # The three counters feed each other, so a player raises them together. A counter
            # at its last level offers no step.
            for group in (("sale",), ("catch",), ("load",), ("sale", "catch", "load")):
                if all(getattr(ln, c) < COUNTER_LEVEL_CAP for c in group):
                    yield (group, k), sum(counters[c] for c in group)
            if ln.hire < ANGLER_LIMIT:
                yield ("hire", k), nice(spot_cost(k) * HIRE_COST_FACTOR[ln.hire - 1])
            for chain, share in (("ship_move", 1), ("ship_process", 1), ("courier_move", 0.8),
                                 ("courier_process", 0.8), ("sale_time", 1)):
                level = getattr(ln, chain)
                if level < CHAIN_LEVELS:
                    yield (chain, k), nice(chain_cost(k, level) * share)

    def apply(option, target):
        kind, k = option
        ln = target[k]
        if kind == "build":
            ln.spot = ln.stall = True
            ln.ready_at = now + int(BUILD_TIME[k] * 1.5)
        elif kind == "hire":
            ln.hire += 1
        elif isinstance(kind, tuple):
            for counter in kind:
                setattr(ln, counter, getattr(ln, counter) + 1)
        else:
            setattr(ln, kind, getattr(ln, kind) + 1)

    def copy(ls):
        out = []
        for ln in ls:
            c = Line(ln.k)
            c.__dict__.update(ln.__dict__)
            out.append(c)
        return out

    def spend(minutes, gain_per_minute):
        """Lets `minutes` of play pass; a break starts when the session ends within them."""
        nonlocal now, played, gold, session_end
        seconds = minutes * 60
        if breaks and now + seconds >= session_end:
            played += session_end - now
            gold += (session_end - now) / 60 * gain_per_minute
            now = session_end + BREAK_HOURS * 3600
            gold += offline_reward(lines, rate(), BREAK_HOURS * 3600)
            session_end = now + SESSION_MINUTES * 60
            return False
        now += seconds
        played += seconds
        gold += minutes * gain_per_minute
        return True

    next_trace = 0.0
    while now < end and tier <= len(PRESTIGE_GOLD_RATE):
        base = income(lines)
        if report and played >= next_trace and not breaks:
            next_trace += 900
            levels = " ".join(f"{ln.sale}/{ln.catch}/{ln.load}/h{ln.hire}/m{ln.ship_move}" for ln in lines if ln.stall)
            events.append((played, f"income {base:.3g}/min, gold {gold:.3g}, levels {levels}"))
        if tier == len(PRESTIGE_GOLD_RATE) and all(ln.stall for ln in lines):
            break
        if tier < len(PRESTIGE_GOLD_RATE) and base > 0 and prestige_cost(tier + 1) <= SAVE_FOR_PRESTIGE_MINUTES * base:
            cost = prestige_cost(tier + 1)
            if runs[-1].prestige_minutes is None:
                runs[-1].prestige_minutes = cost / base
            saved = gold >= cost or spend((cost - gold) / base, base)
            if saved:
                tier += 1
                runs[-1].end = played
                runs.append(Run(tier, played))
                events.append((played, f"prestige {tier}" + (f" (day {now / 86400:.1f})" if breaks else "")))
                gold, lines = float(DEFAULT_GOLD), [Line(k) for k in range(LINES)]
            continue
        every = list(options())
        best = None
        build = next(((option, cost) for option, cost in every if option[0] == "build"), None)
        if build and build[1] <= SAVE_FOR_BUILD_MINUTES * base:
            best = (0.0, build[0], build[1], 0.0)
        for option, cost in every if best is None else ():
            trial = copy(lines)
            apply(option, trial)
            if option[0] == "build":
                for ln in trial:
                    if ln.k == option[1]:
                        ln.ready_at = now
            # The gain of the changed line alone: the harbour's total dwarfs a young line's.
            gain = income([trial[option[1]]], lines) - income([lines[option[1]]], lines)
            if gain <= 0:
                continue
            score = gain / cost
            if best is None or score > best[0]:
                best = (score, option, cost, gain)
        if best is None:
            spend(1, base)
            continue
        _, option, cost, gain = best
        if gold < cost:
            if base <= 0:
                spend(1 / 60, 0)
                continue
            cheapest = min(c for _, c in every)
            wait = max(0.0, (cheapest - gold) / base)
            if wait > longest_wait[0]:
                longest_wait = (wait, f"tier {tier} at {played / 60:.1f} min played")
            if not spend((cost - gold) / base, base):
                continue
            gold = float(cost)
        gold -= cost
        if option[0] == "build":
            events.append((played, f"line {option[1] + 1} bought"))
        else:
            payback = cost / gain
            runs[-1].paybacks.append((played, payback))
            if payback > worst[0]:
                worst = (payback, f"{option} at {played / 60:.1f} min")
        apply(option, lines)
    runs[-1].end = played
    if report:
        print("Simulated play-through" + (" with breaks:" if breaks else ", active play (minutes played):"))
        for at, what in events:
            print(f"  {at / 60:7.1f} min  {what}")
        if not breaks:
            for run in runs:
                trend = run.payback_trend()
                trend_text = f"payback {trend[0]:.1f} -> {trend[1]:.1f} min" if trend else "too short"
                saved = f", next tier {run.prestige_minutes:.1f} min of income" if run.prestige_minutes else ""
                print(f"  tier {run.tier}: {(run.end - run.start) / 60:.1f} min, {trend_text}{saved}")
            print(f"  slowest payback of a bought upgrade: {worst[0]:.1f} min ({worst[1]})")
            print(f"  longest wait for an affordable purchase: {longest_wait[0]:.1f} min ({longest_wait[1]})")
    return events, worst, runs, longest_wait, now


def check_progression(report):
    """The quick model's hard limits. The pacing targets themselves (new lines, prestige times,
    tiers growing longer, days with breaks) are held by the pacing run on the real harbour,
    whose player follows the quick-upgrade button and whose customers share the traffic: the
    quick model's player, buying what pays best, runs about twice as fast, so its report
    guides the parameters but does not judge them."""
    errors = []
    if DEFAULT_GOLD < FIRST_SPOT_COST + FIRST_STALL_COST:
        errors.append("the start gold does not buy the first fishing spot and stall")
    events, worst, runs, longest_wait, _ = simulate(report)
    first = next((at for at, what in events if what == "line 1 bought"), None)
    if first is None or first > 60:
        errors.append("the first stall cannot be bought within the first minute")
    if worst[0] > PAYBACK_MAX_MINUTES:
        errors.append(f"a bought upgrade pays back in {worst[0]:.1f} min: {worst[1]}")
    if longest_wait[0] > MAX_WAIT_MINUTES:
        errors.append(f"{longest_wait[0]:.1f} min without an affordable purchase ({longest_wait[1]})")
    if report:
        events, _, _, _, now = simulate(report, breaks=True)
        fifth = any(what.startswith(f"prestige {len(PRESTIGE_GOLD_RATE)} ") for _, what in events)
        print(f"  tier {len(PRESTIGE_GOLD_RATE)} " + ("reached" if fifth else "not reached") + f" by day {now / 86400:.1f}")
    if errors:
        raise DataError("\n".join(errors))


# ---------------------------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------------------------

def write_json(path, value, compact_rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if compact_rows:
        body = "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in value) + "\n]\n"
    else:
        body = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    temp = path + ".tmp"
    with open(temp, "w", encoding="utf-8") as out:
        out.write(body)
    os.replace(temp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="check and report without writing")
    parser.add_argument("--assets", default=ASSETS, help="the assets folder to write")
    args = parser.parse_args()

    aes_path = os.path.join(args.assets, "Settings", "AESSettings.json")
    existing_aes = None
    if os.path.exists(aes_path):
        with open(aes_path, encoding="utf-8") as f:
            existing_aes = json.load(f)

    try:
        tables = build_tables()
        settings = build_settings(existing_aes)
        check(tables, settings)
        check_progression(report=True)
    except DataError as error:
        print(f"The data has errors; nothing was written:\n{error}", file=sys.stderr)
        return 1

    print(f"{len(tables)} tables, {sum(len(rows) for rows in tables.values())} rows")
    if args.check:
        return 0
    for name, rows in tables.items():
        write_json(os.path.join(args.assets, "Table", f"{name}Table.json"), rows, compact_rows=True)
    for name, value in settings.items():
        write_json(os.path.join(args.assets, "Settings", f"{name}.json"), value, compact_rows=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
