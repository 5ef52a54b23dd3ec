#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostNetSession.h"
#include "Net/HostNetWire.h"
#include "NetProbes.h"

#include <cstddef>
#include <cstdint>

namespace
{
	constexpr float Frame = 1.f / 60.f;

	// A server with one client that holds the client's controller and pawn and a probe actor it owns.
	void MakeSessionState(FHostNetSession& Session)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Session.GetServerPlayerController(0);
		Session.GetServerWorld()->SpawnActor<ANetProbeCarrier>(ANetProbeCarrier::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
		Session.Step(Frame, 2);
	}

	TArray<uint8> WithLength(const uint8_t* Data, size_t Size)
	{
		FHostNetWriter Writer;
		Writer.WriteUInt32(static_cast<uint32>(Size));
		TArray<uint8> Packet = Writer.GetBytes();
		Packet.Append(reinterpret_cast<const uint8*>(Data), static_cast<int32>(Size));
		return Packet;
	}
}

// The input is one packet, read by the client as if from its server and by the server as if from its client: once
// as it stands and once behind a correct length, so the messages themselves get explored. A packet is either taken
// whole or refused with nothing changed; whatever it does, a crash, a sanitizer report or a leak is a finding. Every
// input starts from a fresh session so runs do not depend on each other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > 1 << 16)
	{
		return 0;
	}
	FHostNetSessionOptions Options;
	Options.NumClients = 1;
	FHostNetSession Session(Options);
	MakeSessionState(Session);
	const TArray<uint8> Raw(reinterpret_cast<const uint8*>(Data), static_cast<int32>(Size));
	const TArray<uint8> Framed = WithLength(Data, Size);
	for (const TArray<uint8>* Packet : {&Raw, &Framed})
	{
		Session.GetClientDriver(0)->HostReceivePacket(Session.GetClientConnection(0), Packet->GetData(), Packet->Num());
		Session.GetServerDriver()->HostReceivePacket(Session.GetServerConnection(0), Packet->GetData(), Packet->Num());
	}
	// What came in plays on for a frame: begin play, notifies, replies.
	Session.Step(Frame);
	return 0;
}
