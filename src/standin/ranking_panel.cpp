/*
 * Fetches a ranking page over HTTP, picks the list entries out of its markup and shows them as
 * numbered lines in a single text. PanelWebView hands the web view's calls to the one
 * RankingPanel, which is made from a template on first use and kept across scenes. Load only sends
 * the request; the reply comes back later and passes through ReadPlaces to ShowPlaces. The counter
 * page_ ties a reply to its request, and both Load and Close advance it.
 */
#include "standin/ranking_panel.h"

#include <fmt/format.h>

#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"

namespace muster {
namespace {

// Compared with the very end of an entry once its tags are gone, so the leading space is part of
// the match.
constexpr std::string_view kYouMark = " (you)";
/// The panel has room for this many places.
constexpr size_t kMostPlaces = 10;

/// The text of a piece of the page without its tags.
std::string WithoutTags(std::string_view html) {
  // The order of the three checks drops both brackets along with what stands between them:
  // "<b>Ann</b> 120" becomes "Ann 120". Entities such as "&amp;" are not decoded.
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    if (c == '>') inTag = false;
  }
  return text;
}

}  // namespace

REGISTER_COMPONENT(RankingPanel);

void RankingPanel::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("window", window)("mask", mask)("title", title)("rows", rows);
}

void RankingPanel::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseRanking", &RankingPanel::Close);
}

void RankingPanel::Awake() { scenes::KeepAcrossScenes(*object().root()); }

Ref<RankingPanel> RankingPanel::Get() {
  // Null when the template does not load or holds no panel, so callers test the result.
  if (const Ref<RankingPanel> panel = Find()) return panel;
  const Ref<Object> original = TryLoadTemplate(kTemplate);
  const Ref<Object> made = original ? Instantiate(original) : Ref<Object>();
  return made ? made->GetComponentInChildren<RankingPanel>() : Ref<RankingPanel>();
}

std::vector<std::string> RankingPanel::ReadPlaces(std::string_view page) {
  std::vector<std::string> places;
  // Only a bare "<li>" counts, and an entry that is never closed ends the search with the earlier
  // ones kept. The 4 is the length of "<li>": in "<li>Ann</li>" the end is found at 7, and 7 - 0 -
  // 4 leaves the three letters.
  for (size_t at = page.find("<li>"); at != std::string_view::npos;
       at = page.find("<li>", at + 1)) {
    const size_t end = page.find("</li>", at);
    if (end == std::string_view::npos) break;
    places.push_back(WithoutTags(page.substr(at + 4, end - at - 4)));
  }
  return places;
}

void RankingPanel::Open() {
  title->SetText(UiText("RankingTitle"));
  rows->SetText(UiText("RankingLoading"));
  mask->SetActive(true);
  window->SetActive(true);
}

void RankingPanel::Load(const std::string& url) {
  if (!window->active_self()) Open();
  rows->SetText(UiText("RankingLoading"));
  // The callback keeps its own copy of the number. If a second Load raises page_ from 1 to 2, the
  // first reply still holds 1 and is dropped.
  const int page = ++page_;
  http::Send(*this, {.method = HttpMethod::Get, .url = url},
             [this, page](const HttpExchange& reply) {
               // Tested before the failure, so that an outdated error cannot overwrite the text of
               // a newer page.
               if (page != page_) return;
               if (reply.failed()) {
                 LogWarning("The ranking page did not load: {}", reply.error);
                 rows->SetText(UiText("RankingFailed"));
                 return;
               }
               ShowPlaces(ReadPlaces(reply.body));
             });
}

void RankingPanel::ShowPlaces(const std::vector<std::string>& places) {
  if (places.empty()) return rows->SetText(UiText("RankingEmpty"));
  std::string text;
  for (size_t place = 0; place < places.size() && place < kMostPlaces; ++place) {
    std::string line = places[place];
    // The number shown is the position in the list, not something read from the page. A third
    // entry "Ann 120 (you)" loses its mark and becomes "3.  Ann 120  - " followed by the table's
    // own wording.
    const bool you = line.ends_with(kYouMark);
    if (you) line.resize(line.size() - kYouMark.size());
    text += fmt::format("{}.  {}{}\n", place + 1, line, you ? "  - " + UiText("RankingYou") : "");
  }
  rows->SetText(text);
}

void RankingPanel::Close() {
  // Makes a reply still on its way outdated, so it cannot write into the rows after closing.
  ++page_;
  mask->SetActive(false);
  window->SetActive(false);
}

void PanelWebView::Show(const Margins&) {
  if (const Ref<RankingPanel> panel = RankingPanel::Get()) panel->Open();
}

void PanelWebView::Load(const std::string& url) {
  if (const Ref<RankingPanel> panel = RankingPanel::Get()) panel->Load(url);
}

void PanelWebView::Close() {
  // Find rather than Get: closing must not make a panel that was never opened.
  if (const Ref<RankingPanel> panel = RankingPanel::Find()) panel->Close();
}

}  // namespace muster
