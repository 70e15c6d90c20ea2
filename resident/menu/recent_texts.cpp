/*
 * Records a pasted text in the HistoryMenu's ring of fifteen slots, skipping texts already
 * present, and moves the caller's next-slot counter so the following call writes the next slot.
 */
#include "resident/menu/recent_texts.h"

#include <string>

#include "shared/item_record.h"

namespace qpad::resident::menu {

bool RecordRecentText(MenuTable& menus, int32_t& nextSlot, std::string_view text, std::string_view caption) {
  if (static_cast<int>(menus.size()) <= kHistoryMenu) return false;
  std::vector<std::string>& elements = menus[kHistoryMenu].elements;

  // The marker begins at the caption's closing "#]", so it matches a stored item whatever caption
  // that item has; item 0 is never searched.
  std::string marker = "#]" + std::string(TagOf(ItemKind::FixedText)) + std::string(text);
  for (size_t item = 1; item < elements.size(); ++item)
    if (elements[item].find(marker) != std::string::npos) return false;

  int32_t slot = nextSlot >= 1 && nextSlot <= kRecentTextSlots ? nextSlot : 1;
  std::string record = MakeItemRecord(caption, ItemKind::FixedText, text);
  if (static_cast<size_t>(slot) < elements.size()) elements[slot] = std::move(record);
  else elements.push_back(std::move(record));

  // Slot 15 wraps to 1, any other slot moves on by one, e.g. 7 becomes 8.
  nextSlot = slot == kRecentTextSlots ? 1 : slot + 1;
  return true;
}

}  // namespace qpad::resident::menu
