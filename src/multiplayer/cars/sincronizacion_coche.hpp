#pragma once

#include <array>

#include "multiplayer/cars/packed_car_state.hpp"
#include "platform/net/network_object.hpp"

namespace pelvanto {

class Body;

/// Keeps a duel's car in step. Its owner simulates it and sends snapshots; the other machine moves a kinematic copy
/// along them, a quarter of a second in the past.
class SincronizacionCoche : public NetworkComponent {
 public:
  enum class LodTier { Near, Mid, Far, VeryFar };
  static constexpr int BufferSize = 32;

  float posThreshold = 0.03f;           ///< m
  float rotThresholdDeg = 1.4f;         ///< Degrees.
  float interpolationBackTime = 0.25f;  ///< s
  float maxExtrapolation = 0.02f;       ///< s
  float followTightness = 18;           ///< Per second.
  /// The farther it is, the fewer snapshots are sent. The game leaves it empty, because the host counts checkpoints on
  /// its copy of the guest's car, and a coarse path would cut corners.
  Handle<Object> rival;

  /// Moves one tier at most.
  static LodTier GetLodTier(float distance, LodTier previous);

 private:
  void OnCreate() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;
  void OnPhysicsStep() override;

  PackedCarState PackFromRigidbody();
  void OwnerSendLoop();
  void Follow();
  CarState TargetAt(double renderTime);
  CarState& Buffered(int index) { return buffer_[(bufferStart_ + index) % BufferSize]; }
  bool Admit(const CarState& state);

  void Forward(ClientId, const PackedCarState& packed) { SnapshotClientRpc(packed); }
  void OnSnapshot(const PackedCarState& packed);
  void OnInitialPose(const PackedCarState& packed);

  ServerRpc<PackedCarState> SubmitSnapshotServerRpc{this, &SincronizacionCoche::Forward, Caller::kOwner,
                                                    Delivery::kUnreliable};
  ClientRpc<PackedCarState> SnapshotClientRpc{this, &SincronizacionCoche::OnSnapshot, Delivery::kUnreliable};
  ClientRpc<PackedCarState> InitialPoseClientRpc{this, &SincronizacionCoche::OnInitialPose};

  Handle<Body> rb_;
  std::array<CarState, BufferSize> buffer_;
  int bufferStart_ = 0;
  int bufferCount_ = 0;
  bool hasInitialPose_ = false;
  float spareTravel_ = 0;  // m

  LodTier currentTier_ = LodTier::Near;
  float sendTimer_ = 0;
  float keyframeTimer_ = 0;
  Pose lastSent_;
  std::uint16_t seq_ = 0;
};

}  // namespace pelvanto
