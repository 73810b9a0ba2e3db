#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

// The server's announcements and limited-time offers. Field names are its JSON keys.
namespace muster {

/// What a reward line gives.
struct ItemIdAndType {
  std::string goodId;
  /// An `AllResouresIcon`, as a decimal number.
  std::string goodType;

  void Fields(FieldList& field) { field("goodId", goodId)("goodType", goodType); }
};

/// One reward line.
struct GameItem {
  std::string itemid;
  std::string itemname;
  /// The JSON text from which its reader fills `itemIdAndType`.
  std::string iteminfo;
  int num = 0;
  ItemIdAndType itemIdAndType;

  void Fields(FieldList& field) {
    field("itemid", itemid)("itemname", itemname)("iteminfo", iteminfo)("num", num);
    field("itemIdAndType", itemIdAndType);
  }
};

/// An announcement, whose gifts are claimed once for each id.
struct Anoncement {
  std::string anoncementid;
  std::string title;
  std::string anoncementinfo;
  std::vector<GameItem> gameitems;

  void Fields(FieldList& field) {
    field("anoncementid", anoncementid)("title", title)("anoncementinfo", anoncementinfo);
    field("gameitems", gameitems);
  }
};

struct AnoncementRps {
  std::vector<Anoncement> listAnoncement;

  void Fields(FieldList& field) { field("listAnoncement", listAnoncement); }
};

/// A limited-time offer, bought once for each id.
struct KestrowActivity {
  std::string activityid;
  /// Unix seconds.
  int starttime = 0;
  int endtime = 0;
  std::string priceid;
  /// Currency units, as decimal text.
  std::string price;
  std::string originalprice = "10";
  std::string title;
  std::string activityinfo;
  std::vector<GameItem> gameitems;

  void Fields(FieldList& field) {
    field("activityid", activityid)("starttime", starttime)("endtime", endtime);
    field("priceid", priceid)("price", price)("originalprice", originalprice);
    field("title", title)("activityinfo", activityinfo)("gameitems", gameitems);
  }
};

struct KestrowActivitiesRes {
  std::vector<KestrowActivity> listKestrowActivity;

  void Fields(FieldList& field) { field("listKestrowActivity", listKestrowActivity); }
};

}  // namespace muster
