#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

namespace HostNet
{
	/** The actor an object replicates with: the object itself if it is an actor, a component's owner, else null. */
	inline AActor* GetActorOf(UObject* Object)
	{
		if (AActor* Actor = Cast<AActor>(Object))
		{
			return Actor;
		}
		const UActorComponent* Component = Cast<UActorComponent>(Object);
		return Component != nullptr ? Component->GetOwner() : nullptr;
	}
}
