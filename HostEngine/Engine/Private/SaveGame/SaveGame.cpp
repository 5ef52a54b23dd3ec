/*
 * Constructs save game objects by passing the initializer to the base.
 */
#include "GameFramework/SaveGame.h"

USaveGame::USaveGame(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
