/*
 * Carries packets between two linked connections: FlushNet puts a length in front of the send
 * buffer, LowLevelSend hands the packet to the peer, and the peer queues it until
 * HostTakeDuePackets releases it. Closing either end closes both and drops everything unsent or
 * undelivered.
 */
#include "Engine/NetConnection.h"

#include "Net/HostNetConnectionState.h"

UNetConnection::UNetConnection(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, State(new FHostNetConnectionState())
{
}

UNetConnection::~UNetConnection() = default;

void UNetConnection::HostLink(UNetConnection* First, UNetConnection* Second)
{
	if (First == nullptr || Second == nullptr || First == Second)
	{
		return;
	}
	First->Peer = Second;
	Second->Peer = First;
}

void UNetConnection::Close()
{
	bClosed = true;
	InFlight.Reset();
	SendBuffer.Reset();
	if (UNetConnection* Other = Peer.Get())
	{
		// Set directly, as calling Close on the peer would come back here without end.
		Other->bClosed = true;
		Other->InFlight.Reset();
		Other->SendBuffer.Reset();
	}
}

void UNetConnection::FlushNet()
{
	if (SendBuffer.Num() == 0)
	{
		return;
	}
	// The length up front lets the receiver tell a packet cut short, even at a message boundary.
	FHostNetWriter Packet;
	Packet.WriteUInt32(static_cast<uint32>(SendBuffer.Num()));
	Packet.Append(SendBuffer);
	LowLevelSend(Packet.GetBytes());
	SendBuffer.Reset();
}

void UNetConnection::LowLevelSend(const TArray<uint8>& Packet)
{
	UNetConnection* Other = Peer.Get();
	if (bClosed || Other == nullptr || Packet.Num() == 0)
	{
		return;
	}
	OutTotalBytes += Packet.Num();
	++OutTotalPackets;
	Other->HostDeliver(Packet, HostLatencyFrames);
}

void UNetConnection::HostDeliver(const TArray<uint8>& Packet, int32 LatencyFrames)
{
	if (bClosed)
	{
		return;
	}
	FInFlightPacket& Entry = InFlight.AddDefaulted_GetRef();
	Entry.Bytes = Packet;
	Entry.FramesLeft = FMath::Max(LatencyFrames, 0);
}

// Latency counts calls of this method: with 2, a packet is held by two calls and taken by the
// third.
void UNetConnection::HostTakeDuePackets(TArray<TArray<uint8>>& OutPackets)
{
	OutPackets.Reset();
	int32 Due = 0;
	// Packets leave strictly in order: one still waiting holds back the later ones.
	while (Due < InFlight.Num() && InFlight[Due].FramesLeft <= 0)
	{
		OutPackets.Add(MoveTemp(InFlight[Due].Bytes));
		++Due;
	}
	InFlight.RemoveAt(0, Due);
	for (FInFlightPacket& Entry : InFlight)
	{
		--Entry.FramesLeft;
	}
}

FHostActorChannel* FHostNetConnectionState::FindChannel(const AActor* Actor) const
{
	// Linear search; a null Actor would match a channel whose actor is gone, so pass a live one.
	for (const TUniquePtr<FHostActorChannel>& Channel : Channels)
	{
		if (Channel->Actor.Get() == Actor)
		{
			return Channel.Get();
		}
	}
	return nullptr;
}
