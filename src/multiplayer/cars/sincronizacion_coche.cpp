/*
 * Sends the owner's car as snapshots and replays them elsewhere. The server's initial pose starts
 * everything: until it arrives, OnPhysicsStep does nothing on either side. The owner then sends
 * when its timers and thresholds allow, and the server forwards each snapshot to the clients. On a
 * copy, OnSnapshot admits states into a ring buffer in rising time order, and Follow steers the
 * body towards the state that TargetAt finds for a moment in the past.
 */
#include "multiplayer/cars/sincronizacion_coche.hpp"

#include "platform/core/time.hpp"
#include "platform/net/network.hpp"
#include "platform/physics/body.hpp"

namespace pelvanto {
namespace {

using LodTier = SincronizacionCoche::LodTier;

struct Tier {
  float hz;
  float keyframe;  // The longest silence. s
  float threshold_factor;
  float reach;  // m
};

// In the order of LodTier, which is used as the index. The last reach is infinite, so GetLodTier
// cannot step past the end.
constexpr Tier kTiers[] = {
    {36, 0.45f, 1, 150}, {6, 0.7f, 1.75f, 300}, {2, 1.1f, 2.5f, 600}, {0.5f, 2, 3.5f, kInfinity}};
constexpr float hysteresis = 80;                // m
constexpr float kSpeedOfWidestThreshold = 100;  // m/s

// What no honest snapshot exceeds.
constexpr float kFarthest = 20000;     // m
constexpr double kClockSlack = 1;      // s
constexpr float kFastestTravel = 150;  // m/s
constexpr float kTravelSlack = 15;     // For a clock that has just been corrected. m

const Tier& Of(LodTier tier) { return kTiers[int(tier)]; }

float DegreesBetween(const Quat& a, const Quat& b) {
  // abs, because q and -q are the same rotation. Nearly equal rotations count as 0, since rounding
  // could push the cosine past 1, where acos has no answer; the cut is at about 0.16 degrees.
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * kRadToDeg;
}

}  // namespace

LodTier SincronizacionCoche::GetLodTier(float distance, LodTier previous) {
  const int tier = int(previous);
  // The margin stops flicker at a border: Near becomes Mid beyond 230 m, but Mid becomes Near
  // again only below 70 m.
  if (distance > kTiers[tier].reach + hysteresis) return LodTier(tier + 1);
  if (tier > 0 && distance < kTiers[tier - 1].reach - hysteresis) return LodTier(tier - 1);
  return previous;
}

void SincronizacionCoche::OnCreate() { rb_ = Get<Body>(); }

void SincronizacionCoche::OnNetworkSpawn() {
  rb_->SetVelocity({});
  rb_->SetAngularVelocity({});
  rb_->SetKinematic(!network_object()->is_owner());
  currentTier_ = LodTier::Near;
  keyframeTimer_ = Of(currentTier_).keyframe;
  sendTimer_ = 1 / Of(currentTier_).hz;
  seq_ = 0;
  if (network().is_server()) InitialPoseClientRpc(PackFromRigidbody());
}

void SincronizacionCoche::OnNetworkDespawn() {
  bufferStart_ = bufferCount_ = 0;
  // Lets the next spawn accept an initial pose again.
  hasInitialPose_ = false;
}

void SincronizacionCoche::OnInitialPose(const PackedCarState& packed) {
  const CarState state = packed.UnpackToState();
  if (hasInitialPose_ || glm::length(state.pos) > kFarthest) return;
  rb_->SetVelocity({});
  rb_->SetAngularVelocity({});
  lastSent_ = {state.pos, state.rot};
  object().SetPose(lastSent_);
  bufferStart_ = 0;
  // From here on the buffer is never empty while the car is spawned; Admit and TargetAt read its
  // entries without checking.
  bufferCount_ = 1;
  buffer_[0] = state;
  spareTravel_ = kTravelSlack;
  hasInitialPose_ = true;
}

void SincronizacionCoche::OnPhysicsStep() {
  if (hasInitialPose_) network_object()->is_owner() ? OwnerSendLoop() : Follow();
}

// The owner.

PackedCarState SincronizacionCoche::PackFromRigidbody() {
  const Pose pose = rb_->pose();
  return PackedCarState::Pack({pose.position, pose.rotation, glm::length(rb_->velocity()), network().server_time()},
                              ++seq_);
}

void SincronizacionCoche::OwnerSendLoop() {
  const Pose pose = rb_->pose();
  const LodTier wanted =
      rival ? GetLodTier(glm::distance(pose.position, rival->position()), currentTier_) : LodTier::Near;
  const Tier& tier = Of(wanted);
  if (std::exchange(currentTier_, wanted) != wanted) {
    // A faster tier need not wait out the slower one's interval: with 0.15 s left in Mid, a change
    // to Near cuts the wait to 1/36 s.
    sendTimer_ = std::min(sendTimer_, 1 / tier.hz);
    keyframeTimer_ = tier.keyframe;
  }
  sendTimer_ -= Time::delta();
  keyframeTimer_ -= Time::delta();
  if (sendTimer_ > 0) return;
  sendTimer_ = 1 / tier.hz;

  // The faster the car, the coarser the threshold: with the default 0.03 m, it is 0.06 m at 50
  // m/s, and Mid widens that to 0.105 m.
  const float limit = Lerp(posThreshold, 3 * posThreshold, glm::length(rb_->velocity()) / kSpeedOfWidestThreshold);
  const bool moved = glm::distance(lastSent_.position, pose.position) > limit * tier.threshold_factor;
  const bool turned = DegreesBetween(lastSent_.rotation, pose.rotation) > rotThresholdDeg * tier.threshold_factor;
  // A car at rest still sends once its keyframe time runs out, so a lost last snapshot is made
  // good.
  if (!moved && !turned && keyframeTimer_ > 0) return;
  keyframeTimer_ = tier.keyframe;
  SubmitSnapshotServerRpc(PackFromRigidbody());
  lastSent_ = pose;
}

// The other machine.

// Or a guest could leap from checkpoint to checkpoint, or jam the buffer with a time that never comes. The slack is
// spent and earned back, so that a flood of short hops gets no farther than one long one.
bool SincronizacionCoche::Admit(const CarState& state) {
  const CarState& newest = buffer_[(bufferStart_ + bufferCount_ - 1) % BufferSize];
  const double elapsed = state.serverTime - newest.serverTime;
  // Unreliable delivery can repeat or reorder snapshots; one that is not newer than the newest
  // held is dropped.
  const bool timely = elapsed > 0 && state.serverTime < network().server_time() + kClockSlack;
  // With 15 m spare and 0.1 s elapsed, the car may have moved up to 30 m; a move of 20 m leaves 10
  // m spare.
  const float spare = spareTravel_ + kFastestTravel * float(elapsed) - glm::distance(state.pos, newest.pos);
  if (!timely || spare < 0 || glm::length(state.pos) > kFarthest) return false;
  spareTravel_ = std::min(spare, kTravelSlack);
  return true;
}

void SincronizacionCoche::OnSnapshot(const PackedCarState& packed) {
  const CarState state = packed.UnpackToState();
  // Admit comes last because it needs a filled buffer and spends travel when it accepts.
  if (!hasInitialPose_ || network_object()->is_owner() || !Admit(state)) return;
  // When the buffer is full this slot is the oldest entry, so it is overwritten and the start
  // moves on by one.
  Buffered(bufferCount_) = state;
  if (bufferCount_ < BufferSize) {
    ++bufferCount_;
  } else {
    bufferStart_ = (bufferStart_ + 1) % BufferSize;
  }
}

CarState SincronizacionCoche::TargetAt(double renderTime) {
  // Drops entries until the second one lies after renderTime, so that the first two bracket it.
  // One entry is kept at all times.
  while (bufferCount_ > 1 && Buffered(1).serverTime <= renderTime) {
    bufferStart_ = (bufferStart_ + 1) % BufferSize;
    --bufferCount_;
  }
  const CarState& older = Buffered(0);
  const auto since = float(renderTime - older.serverTime);
  if (bufferCount_ == 1) {
    // With nothing newer, the car goes on along its nose, as only the size of the speed is sent.
    // At 50 m/s the default limit of 0.02 s allows 1 m.
    return {older.pos + older.rot * kForward * older.speed * std::clamp(since, 0.0f, maxExtrapolation), older.rot};
  }
  const CarState& newer = Buffered(1);
  const float t = since / float(newer.serverTime - older.serverTime);
  return {Lerp(older.pos, newer.pos, t), Slerp(older.rot, newer.rot, t)};
}

void SincronizacionCoche::Follow() {
  const CarState target = TargetAt(network().server_time() - interpolationBackTime);
  const Pose pose = rb_->pose();
  // The share of the remaining gap closed in this step: 0.36 for a step of 0.02 s at the default
  // tightness.
  const float k = Time::delta() * followTightness;
  rb_->MoveTo({Lerp(pose.position, target.pos, k), Slerp(pose.rotation, target.rot, k)});
}

}  // namespace pelvanto
