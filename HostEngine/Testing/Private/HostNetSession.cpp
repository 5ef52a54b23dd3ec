/*
 * Runs a server and its clients as separate test worlds in one process and moves them on together,
 * frame by frame. The constructor builds the server, gives it a net driver, begins play and then
 * joins the clients one by one. Each join stores the client's world and the server's connection to
 * it under the same index. The lookups go from that index to driver, connection, controller and
 * pawn, and give null as soon as a link is absent.
 */
#include "HostTesting/HostNetSession.h"

#include "Engine/GameInstance.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Tickable.h"

FHostNetSession::FHostNetSession(const FHostNetSessionOptions& InOptions)
	: Options(InOptions)
{
	FHostTestWorldOptions ServerOptions;
	ServerOptions.NetMode = Options.ServerNetMode;
	ServerOptions.MapName = Options.MapName.IsNone() ? FName(TEXT("HostNetServer")) : Options.MapName;
	ServerOptions.GameModeClass = Options.GameModeClass.Get() != nullptr ? Options.GameModeClass : TSubclassOf<AGameModeBase>(AGameModeBase::StaticClass());
	ServerOptions.bWithGameInstance = true;
	// The wrapper is set only when there is a callback; otherwise it would pass the world's own
	// check and then call an empty function. Capturing this is enough because the world's
	// constructor runs it at once.
	if (Options.PrepareWorld)
	{
		ServerOptions.PrepareWorld = [this](UWorld* World) { Options.PrepareWorld(World, true); };
	}
	// The game mode's pawn class is chosen before the listen server's own player joins.
	ServerOptions.bBeginPlay = false;
	Server.Reset(new FHostTestWorld(ServerOptions));
	UWorld* World = Server->GetWorld();
	AGameModeBase* GameMode = World->GetAuthGameMode();
	if (GameMode != nullptr && Options.DefaultPawnClass.Get() != nullptr)
	{
		GameMode->DefaultPawnClass = Options.DefaultPawnClass;
	}
	// The driver must exist before any client joins, because AddClient reads it from the server
	// world to connect.
	UNetDriver::HostCreateServer(World);
	if (Options.ServerNetMode == NM_ListenServer)
	{
		FString Error;
		Server->GetGameInstance()->CreateLocalPlayer(0, Error, true);
	}
	Server->BeginPlay();
	for (int32 Index = 0; Index < Options.NumClients; ++Index)
	{
		AddClient();
	}
}

FHostNetSession::~FHostNetSession()
{
	TearDown();
}

int32 FHostNetSession::AddClient()
{
	FHostTestWorldOptions ClientOptions;
	ClientOptions.NetMode = NM_Client;
	// Numbered by the clients already present, so the first is HostNetClient0 and the second
	// HostNetClient1.
	ClientOptions.MapName = Options.MapName.IsNone() ? FName(*FString::Printf(TEXT("HostNetClient%d"), Clients.Num())) : Options.MapName;
	ClientOptions.bWithGameInstance = true;
	if (Options.PrepareWorld)
	{
		ClientOptions.PrepareWorld = [this](UWorld* World) { Options.PrepareWorld(World, false); };
	}
	TUniquePtr<FHostTestWorld> Client(new FHostTestWorld(ClientOptions));
	FString Error;
	// Unlike the listen server's player, this one gets no controller here; its controller comes
	// from the server once connected.
	Client->GetGameInstance()->CreateLocalPlayer(0, Error, false);
	UNetDriver* ClientDriver = UNetDriver::HostCreateClient(Client->GetWorld());
	ServerConnections.Add(GetServerDriver()->HostConnectClient(ClientDriver, Options.LatencyFrames));
	Clients.Add(MoveTemp(Client));
	return Clients.Num() - 1;
}

UWorld* FHostNetSession::GetClientWorld(int32 ClientIndex) const
{
	return Clients.IsValidIndex(ClientIndex) ? Clients[ClientIndex]->GetWorld() : nullptr;
}

UNetDriver* FHostNetSession::GetServerDriver() const
{
	const UWorld* World = Server ? Server->GetWorld() : nullptr;
	return World != nullptr ? World->GetNetDriver() : nullptr;
}

UNetDriver* FHostNetSession::GetClientDriver(int32 ClientIndex) const
{
	const UWorld* World = GetClientWorld(ClientIndex);
	return World != nullptr ? World->GetNetDriver() : nullptr;
}

UNetConnection* FHostNetSession::GetServerConnection(int32 ClientIndex) const
{
	return ServerConnections.IsValidIndex(ClientIndex) ? ServerConnections[ClientIndex] : nullptr;
}

UNetConnection* FHostNetSession::GetClientConnection(int32 ClientIndex) const
{
	const UNetDriver* Driver = GetClientDriver(ClientIndex);
	return Driver != nullptr ? Driver->ServerConnection : nullptr;
}

APlayerController* FHostNetSession::GetServerPlayerController(int32 ClientIndex) const
{
	const UNetConnection* Connection = GetServerConnection(ClientIndex);
	return Connection != nullptr ? Connection->PlayerController : nullptr;
}

APlayerController* FHostNetSession::GetClientPlayerController(int32 ClientIndex) const
{
	const UNetConnection* Connection = GetClientConnection(ClientIndex);
	return Connection != nullptr ? Connection->PlayerController : nullptr;
}

APawn* FHostNetSession::GetServerPawn(int32 ClientIndex) const
{
	const APlayerController* Controller = GetServerPlayerController(ClientIndex);
	return Controller != nullptr ? Controller->GetPawn() : nullptr;
}

void FHostNetSession::Possess(int32 ClientIndex, APawn* Pawn) const
{
	if (APlayerController* Controller = GetServerPlayerController(ClientIndex))
	{
		Controller->Possess(Pawn);
	}
}

UObject* FHostNetSession::FindOnClient(int32 ClientIndex, const UObject* ServerObject) const
{
	const UNetDriver* ServerDriver = GetServerDriver();
	const UNetDriver* ClientDriver = GetClientDriver(ClientIndex);
	if (ServerDriver == nullptr || ClientDriver == nullptr || ServerObject == nullptr)
	{
		return nullptr;
	}
	// An id of 0 stands for an object without a net id. Any other id is looked up among the
	// objects this client has received, so the result is also null before the object has arrived.
	const uint32 NetId = ServerDriver->HostGetNetId(ServerObject);
	return NetId != 0 ? ClientDriver->HostFindReceivedObject(NetId) : nullptr;
}

void FHostNetSession::Step(float DeltaSeconds, int32 Frames)
{
	// The worlds are ticked directly instead of through FHostTestWorld::Step, which would tick the
	// worldless tickables once per world: three times a frame with two clients.
	for (int32 Frame = 0; Frame < Frames && Server; ++Frame)
	{
		Server->GetWorld()->Tick(LEVELTICK_All, DeltaSeconds);
		for (const TUniquePtr<FHostTestWorld>& Client : Clients)
		{
			Client->GetWorld()->Tick(LEVELTICK_All, DeltaSeconds);
		}
		FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, false, DeltaSeconds);
		Server->TickViewport(DeltaSeconds);
		for (const TUniquePtr<FHostTestWorld>& Client : Clients)
		{
			Client->TickViewport(DeltaSeconds);
		}
	}
}

void FHostNetSession::StepFor(float Seconds, float DeltaSeconds)
{
	// Negated comparisons refuse NaN along with zero and negative values, and keep the division
	// below valid.
	if (!(DeltaSeconds > 0.f) || !(Seconds > 0.f))
	{
		return;
	}
	// Rounds to whole frames: 1 second at 0.3 gives 3 frames, or 0.9 seconds of play.
	Step(DeltaSeconds, FMath::RoundToInt(Seconds / DeltaSeconds));
}

// Clients go before the server they are connected to. A second call, such as the destructor's,
// finds no clients and a null Server.
void FHostNetSession::TearDown()
{
	for (TUniquePtr<FHostTestWorld>& Client : Clients)
	{
		Client->TearDown();
	}
	Clients.Reset();
	ServerConnections.Reset();
	if (Server)
	{
		Server->TearDown();
		Server.Reset();
	}
}
