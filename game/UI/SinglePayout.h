#pragma once

namespace game {

// A reward that pays once: no click acts while its video runs or after it has paid, and a
// video result after it has paid pays nothing.
class SinglePayout {
 public:
  bool CanClaim() const { return !paid_ && !videoPending_; }
  void StartVideo() { videoPending_ = true; }
  // The video's result has come; true when it may still pay.
  bool EndVideo() {
    videoPending_ = false;
    return !paid_;
  }
  void Pay() { paid_ = true; }

 private:
  bool paid_ = false;
  bool videoPending_ = false;
};

}  // namespace game
