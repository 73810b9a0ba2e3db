/*
 * Keeps the list of live save owners in step with their construction and destruction, and finds
 * one by its file name.
 */
#include "profile/save_owner.h"

#include <algorithm>

#include "profile/save_store.h"

namespace muster {

SaveOwner::SaveOwner() { SaveOwners::Instance().owners_.push_back(this); }

SaveOwner::~SaveOwner() {
  if (SaveOwners* owners = SaveOwners::Find()) std::erase(owners->owners_, this);
}

std::string SaveOwner::GetData() const {
  return WriteReadDJsonData::LoadJsonFromFile(SaveFile()).value_or(std::string());
}

SaveOwner* SaveOwners::Owner(std::string_view file) const {
  // Searching from the back lets the latest created manager win when two share a file.
  const auto found = std::find_if(owners_.rbegin(), owners_.rend(), [&](const SaveOwner* owner) {
    return owner->SaveFile() == file;
  });
  return found == owners_.rend() ? nullptr : *found;
}

}  // namespace muster
