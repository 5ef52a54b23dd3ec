#pragma once

#include "CoreMinimal.h"
#include "Net/HostNetConnectionState.h"

class AActor;
class UFunction;
class UNetConnection;
class UNetDriver;
class FHostNetReader;

/**
 * Reads one packet. It is read twice: first against a scratch copy of the connection's tables, touching no object,
 * and only when that whole read succeeds a second time for real. So a packet that is malformed anywhere, or cut
 * short, is refused whole and changes nothing.
 */
class FHostNetPacketReceiver
{
public:
	FHostNetPacketReceiver(UNetDriver& InDriver, UNetConnection& InConnection);

	bool Receive(const uint8* Data, int32 Count);

private:
	struct FNotify
	{
		TWeakObjectPtr<UObject> Object;
		FName Function;
	};

	// One read of the packet; bApply tells the real read from the check.
	struct FPass
	{
		bool bApply = false;
		TMap<uint32, FHostReceivedObject>* Objects = nullptr;
		TArray<TWeakObjectPtr<AActor>> OpenedActors;
	};

	bool ReadPacket(FHostNetReader& Reader, FPass& Pass);
	bool ReadOpenActor(FHostNetReader& Reader, FPass& Pass);
	// The copy of a map actor this machine loaded itself and the server now takes up by its name; null when the
	// name names no such waiting copy of that class.
	AActor* FindStartupActor(FName Name, const UClass* Class) const;
	// A new copy of a server actor, spawned deferred as remote-owned.
	AActor* SpawnCopy(UClass* Class, const FTransform& Transform) const;
	bool ReadAddSubobject(FHostNetReader& Reader, FPass& Pass);
	bool ReadRemoveSubobject(FHostNetReader& Reader, FPass& Pass);
	bool ReadUpdateActor(FHostNetReader& Reader, FPass& Pass);
	bool ReadObjectBlock(FHostNetReader& Reader, FPass& Pass, uint32 ActorNetId, TArray<FNotify>& OutNotifies);
	bool ReadCloseActor(FHostNetReader& Reader, FPass& Pass);
	bool ReadCall(FHostNetReader& Reader, FPass& Pass);

	void ForgetObject(FPass& Pass, uint32 NetId);
	void AdoptPlayerController(AActor* Actor);
	UObject* FindCallTarget(const FPass& Pass, uint32 NetId) const;

	UNetDriver& Driver;
	UNetConnection& Connection;
	FHostNetConnectionState& State;
	bool bFromServer;
};
