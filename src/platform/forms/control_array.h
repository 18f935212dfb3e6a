#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ve::platform {

// The members of a control array in index order; indices may have gaps (txtDO(1), txtDO(4),
// txtDO(8)). arr(4) is the member of index 4.
template <typename T>
class ControlArray {
 public:
  ControlArray(std::string name, std::vector<T*> members)
      : name_(std::move(name)), members_(std::move(members)) {}

  const std::string& Name() const { return name_; }
  int Count() const { return static_cast<int>(members_.size()); }
  bool Has(int index) const { return Find(index) != nullptr; }
  T* Find(int index) const {
    for (T* m : members_) {
      if (m->Index() == index)
        return m;
    }
    return nullptr;
  }
  T& operator()(int index) const {
    T* m = Find(index);
    if (m == nullptr) {
      throw std::out_of_range("no control " + name_ + "(" + std::to_string(index) + ")");
    }
    return *m;
  }
  int LBound() const { return members_.empty() ? 0 : members_.front()->Index(); }
  int UBound() const { return members_.empty() ? -1 : members_.back()->Index(); }
  typename std::vector<T*>::const_iterator begin() const { return members_.begin(); }
  typename std::vector<T*>::const_iterator end() const { return members_.end(); }

 private:
  std::string name_;
  std::vector<T*> members_;
};

}  // namespace ve::platform
