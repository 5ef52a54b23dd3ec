#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Net/HostNetWire.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "NetConnection.generated.h"

class UNetDriver;
struct FHostNetConnectionState;

/**
 * One end of a link between a server and a client. On the server each remote player is one connection (the UPlayer
 * its player controller belongs to); a client has one connection, to its server. The host joins the two ends in
 * process: a packet sent on one end is read by the other end's driver at a later TickDispatch.
 */
UCLASS(Transient)
class ENGINE_API UNetConnection : public UPlayer
{
	GENERATED_BODY()

public:
	UNetConnection(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UNetConnection() override;

	UPROPERTY()
	UNetDriver* Driver = nullptr;

	// Host-only: further TickDispatch calls of the peer a packet sent from here waits for; with 0 the peer reads it
	// at its next TickDispatch.
	int32 HostLatencyFrames = 0;

	// Totals since the connection was made: sent packets count when they leave, received ones when they are read.
	int64 InTotalBytes = 0;
	int64 OutTotalBytes = 0;
	int64 InTotalPackets = 0;
	int64 OutTotalPackets = 0;

	// Host-only: received packets that were malformed or truncated and so changed nothing.
	int64 HostRejectedPackets = 0;

	// Host-only: joins two connections of two drivers into one link.
	static void HostLink(UNetConnection* First, UNetConnection* Second);
	UNetConnection* GetHostPeer() const { return Peer.Get(); }

	// Stops all traffic both ways; packets on the way are dropped.
	void Close();
	bool IsClosed() const { return bClosed; }

	// The messages of this frame, sent as one packet by FlushNet.
	FHostNetWriter& GetSendBuffer() { return SendBuffer; }
	void FlushNet();

	// Sends one packet to the peer as it stands.
	void LowLevelSend(const TArray<uint8>& Packet);

	// Host-only: the packets that are due at this TickDispatch, in the order they were sent.
	void HostTakeDuePackets(TArray<TArray<uint8>>& OutPackets);

	FHostNetNameWriter& GetSendNames() { return SendNames; }
	FHostNetNameReader& GetReceiveNames() { return ReceiveNames; }
	// What the driver knows about this connection's side of replication.
	FHostNetConnectionState& GetHostState() { return *State; }

private:
	struct FInFlightPacket
	{
		TArray<uint8> Bytes;
		int32 FramesLeft = 0;
	};

	void HostDeliver(const TArray<uint8>& Packet, int32 LatencyFrames);

	TWeakObjectPtr<UNetConnection> Peer;
	TArray<FInFlightPacket> InFlight;
	FHostNetWriter SendBuffer;
	FHostNetNameWriter SendNames;
	FHostNetNameReader ReceiveNames;
	TUniquePtr<FHostNetConnectionState> State;
	bool bClosed = false;
};
