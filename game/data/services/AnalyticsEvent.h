/*
 * Provides the texts of analytics events as compile-time constants; the nested classes only group
 * names and hold no data of their own. A sender combines three of them: the event's name, a
 * parameter's name and a value, after filling any placeholders with engine::format. UpgradeHelper
 * does this for level milestones and hands the three to AnalyticsHelper::logEvent. The views point
 * at string literals, so they can be stored and passed on freely.
 */
#pragma once

#include <string_view>

// The names and value formats of every analytics event the game sends: one class per event,
// one class per parameter inside it, and a Value class per parameter with its formats ({0},
// {1} are the arguments). Odd spellings are the texts the analytics reports already hold.
class AnalyticsEvent {
 public:
  // The one event whose name is itself a format: it has to be filled with the prestige id before
  // sending, so prestige 2 reports as Village_2 and each prestige gets its own event.
  class VillageEvent {
   public:
    // {0}: the current prestige id.
    static constexpr std::string_view Village_ = "Village_{0}";

    // A purchase is told by the id alone: stall 3 gives Stall_Id_3.
    class StallBuyParam {
     public:
      static constexpr std::string_view Stall_Buy = "Stall_Buy";
      class Value {
       public:
        static constexpr std::string_view StallId_ = "Stall_Id_{0}";
      };
    };
    class FishingSpotBuyParam {
     public:
      static constexpr std::string_view FishingSpot_Buy = "FishingSpot_Buy";
      class Value {
       public:
        static constexpr std::string_view FishingSpot_Id_ = "FishingSpot_Id_{0}";
      };
    };
    // Shared by stalls and deliveries, whose level milestones both arrive under Stall_Upgrade.
    class StallUpgradeParam {
     public:
      static constexpr std::string_view Stall_Upgrade = "Stall_Upgrade";
      // {0}: the stall or delivery id, {1}: the level.
      class Value {
       public:
        // The id comes first and the level second: stall 4 at level 50 gives
        // Stall_Id_4_product_Lv50. Swapped arguments would still format, but report the wrong
        // stall.
        static constexpr std::string_view Stall_Id_Product_Lv_ = "Stall_Id_{0}_product_Lv{1}";
        static constexpr std::string_view Stall_Id_Process_Lv_ = "Stall_Id_{0}_process_Lv{1}";
        // Deliveries keep the Stall_Id_ prefix, so delivery 4 and stall 4 differ only in the word
        // after the id: transport, speed and time belong to deliveries, product and process to
        // stalls.
        static constexpr std::string_view Delivery_Id_Transport_Lv_ = "Stall_Id_{0}_transport_Lv{1}";
        static constexpr std::string_view Delivery_Id_Speed_Lv_ = "Stall_Id_{0}_speed_Lv{1}";
        static constexpr std::string_view Delivery_Id_Time_Lv_ = "Stall_Id_{0}_time_Lv{1}";
      };
    };
    class FishingSpotUpgradeParam {
     public:
      static constexpr std::string_view FishingSpot_Upgrade = "FishingSpot_Upgrade";
      // {0}: the fishing spot id, {1}: the level (for anglers, their number).
      class Value {
       public:
        // Filled for the ShipTransport counter: spot 5 at level 100 gives
        // FishingSpot_Id_5_Catches_Lv100.
        static constexpr std::string_view FisihingSpot_Id_Catches_Lv_ = "FishingSpot_Id_{0}_Catches_Lv{1}";
        static constexpr std::string_view FisihingSpot_Id_Speed_Lv_ = "FishingSpot_Id_{0}_Speed_Lv{1}";
        static constexpr std::string_view FisihingSpot_Id_Process_Lv_ = "FishingSpot_Id_{0}_Process_Lv{1}";
        // Has no Lv before the number, unlike its neighbours: spot 5 at hire level 2 ends in
        // _5_Angler_2.
        static constexpr std::string_view FishingSpot_Id_Angler_Level_ = "FisinhSpot_Id_{0}_Angler_{1}";
      };
    };
  };

  // All ads share one fixed event name; the parameter separates the common placements from the ads
  // tied to a building, whose values carry an id.
  class AdsSystemEvent {
   public:
    static constexpr std::string_view AdsSystem = "AdsSystem";

    class AdCommonParam {
     public:
      static constexpr std::string_view Ad_Common = "AD_Common";
      class Value {
       public:
        // The values of this parameter have no placeholder and are sent as they stand.
        static constexpr std::string_view AdOfflineReward = "AD_Offline_Reward";
        static constexpr std::string_view AdManagerBox = "AD_ManagerBox";
        static constexpr std::string_view AdGoldBooster = "AD_Gold_X2_Booster";
        static constexpr std::string_view AdFishingSpot = "AD_Fishing_Spot";
        static constexpr std::string_view AdTransport = "AD_Fishing_Spot";
        static constexpr std::string_view AdCar = "AD_Car";
        static constexpr std::string_view AdGold = "AD_X10Gold";
        static constexpr std::string_view AdCarGold = "AD_X5Gold";
        static constexpr std::string_view AdCarGem = "AD_10Gem";
      };
    };
    // The value names only the stall, so the parameter is what marks it as a build ad; the same
    // Stall_Id_{0} text is used under other events too.
    class AdBuildStallParam {
     public:
      static constexpr std::string_view Ad_Build_Stall = "AD_Build_Stall";
      class Value {
       public:
        static constexpr std::string_view Stall_Id_ = "Stall_Id_{0}";
      };
    };
    class AdBuildFishingSpotParam {
     public:
      static constexpr std::string_view Ad_Build_FishingSpot = "AD_Build_FishingSpot";
      class Value {
       public:
        static constexpr std::string_view FishingSpot_Id_ = "FishingSpot_Id_{0}";
      };
    };
    class AdBuildDecoParam {
     public:
      static constexpr std::string_view Ad_Build_Deco = "AD_Build_Deco";
      class Value {
       public:
        static constexpr std::string_view Deco_Id_ = "Deco_Id_{0}";
      };
    };
  };

  // The parameter names the kind of content and the value its id: stall 3 gives Build_Skip_Gem,
  // Stall, Stall_Id_3.
  class BuildSkipGemEvent {
   public:
    static constexpr std::string_view BuildSkipGem = "Build_Skip_Gem";

    class StallParam {
     public:
      static constexpr std::string_view Stall = "Stall";
      class Value {
       public:
        static constexpr std::string_view Stall_Id_ = "Stall_Id_{0}";
      };
    };
    class FishingSpotParam {
     public:
      static constexpr std::string_view FishingSpot = "FishingSpot";
      class Value {
       public:
        static constexpr std::string_view FishingSpot_Id_ = "FishingSpot_Id_{0}";
      };
    };
    // The text Deco is a parameter here and an event name in DecoEvent, so the two constants are
    // not interchangeable in meaning although they compare equal.
    class DecoParam {
     public:
      static constexpr std::string_view Deco = "Deco";
      class Value {
       public:
        static constexpr std::string_view Deco_Id_ = "Deco_Id_{0}";
      };
    };
  };

  // Decoration purchases have an event of their own, while stall and fishing spot purchases are
  // parameters of VillageEvent.
  class DecoEvent {
   public:
    static constexpr std::string_view Deco = "Deco";

    class DecoBuyParam {
     public:
      static constexpr std::string_view DecoBuy = "Deco_Buy";
      class Value {
       public:
        static constexpr std::string_view Deco_Id_ = "Deco_Id_{0}";
      };
    };
  };

  // The value holds just the goods id; goods 7 gives Goods_Id_7.
  class ShopBuyEvent {
   public:
    static constexpr std::string_view ShopBuy = "Shop_Buy";

    class GoodsParam {
     public:
      static constexpr std::string_view Goods = "Goods";
      class Value {
       public:
        static constexpr std::string_view Goods_Id_ = "Goods_Id_{0}";
      };
    };
  };

  // Sent per drawn card, under the parameter of the manager's type.
  class ManagerCardCountEvent {
   public:
    static constexpr std::string_view ManagerCardCount = "Manager_Card_Count";

    // The three parameters here use the same value format, so the manager's type can be read from
    // the parameter only. A card of stall manager 12 gives Manager_Stall with Manager_Id_12.
    class FishingSpotParam {
     public:
      static constexpr std::string_view FishingSpot = "Manager_FishingSpot";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
    class FishingStallParam {
     public:
      static constexpr std::string_view Stall = "Manager_Stall";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
    class DeliveryParam {
     public:
      static constexpr std::string_view Delivery = "Manager_Delivery";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
  };

  // Sent when a manager card reaches ability level 2, 10, 20 or 30.
  class ManagerCardLevelEvent {
   public:
    // The level reached is part of the parameter's text and the value holds only the manager id.
    // Reporting a further level therefore takes a new parameter class, not another argument.
    static constexpr std::string_view ManagerCardLevel = "Manager_Card_Lv";

    // Manager 12 reaching level 2 gives Manager_Card_Lv2 with Manager_Id_12.
    class CardLevel_2_Param {
     public:
      static constexpr std::string_view CardLevel_2 = "Manager_Card_Lv2";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
    class CardLevel_10_Param {
     public:
      static constexpr std::string_view CardLevel_10 = "Manager_Card_Lv10";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
    class CardLevel_20_Param {
     public:
      static constexpr std::string_view CardLevel_20 = "Manager_Card_Lv20";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
    class CardLevel_30_Param {
     public:
      static constexpr std::string_view CardLevel_30 = "Manager_Card_Lv30";
      class Value {
       public:
        static constexpr std::string_view Manager_Id_ = "Manager_Id_{0}";
      };
    };
  };

  class AttendanceRewardEvent {
   public:
    static constexpr std::string_view AttendanceReward = "Attendance_Reward";

    class AttendanceParam {
     public:
      static constexpr std::string_view Attendance = "Attendance";
      class Value {
       public:
        // Written with a small "id", unlike the other formats; id 7 gives Attendance_id_7.
        static constexpr std::string_view Attendance_Id_ = "Attendance_id_{0}";
      };
    };
  };
};
