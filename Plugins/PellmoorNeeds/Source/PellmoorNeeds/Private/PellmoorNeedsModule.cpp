#include "PellmoorNeedsModule.h"
#include "Modules/ModuleManager.h"
#include "PellmoorNeedsLog.h"
#include "Widgets/PellmoorNeedsIcons.h"

DEFINE_LOG_CATEGORY(LogPellmoorNeeds);

void FPellmoorNeedsModule::ShutdownModule()
{
	TUniquePtr<FPellmoorNeedsIcons>& Cache = FPellmoorNeedsIcons::GetCache();
	if (!Cache.IsValid())
	{
		return;
	}

	// Empty the slot before deleting: nothing may find a half-destroyed cache through it, and its own destruction
	// at process exit must find nothing left to delete.
	FPellmoorNeedsIcons* const Doomed = Cache.Release();
	delete Doomed;
}

IMPLEMENT_MODULE(FPellmoorNeedsModule, PellmoorNeeds)
