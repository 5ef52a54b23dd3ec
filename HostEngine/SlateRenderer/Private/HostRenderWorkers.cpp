/*
 * Spreads the numbered pieces of a job over the calling thread and ThreadCount - 1 workers, which
 * start on the first run that needs them. Run publishes the job under the mutex, then caller and
 * workers draw piece numbers from one shared counter until none are left. Runs must not overlap,
 * because they share that state.
 */
#include "HostRenderWorkers.h"

FHostRenderWorkers::FHostRenderWorkers(int32 InThreadCount)
	: ThreadCount(FMath::Max(InThreadCount, 1))
{
}

FHostRenderWorkers::~FHostRenderWorkers()
{
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bStopping = true;
	}
	WorkReady.notify_all();
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
}

void FHostRenderWorkers::Start()
{
	Threads.reserve(ThreadCount - 1);
	for (int32 Index = 1; Index < ThreadCount; ++Index)
	{
		Threads.emplace_back([this]() { WorkerLoop(); });
	}
}

void FHostRenderWorkers::Run(int32 NumPieces, TFunctionRef<void(int32)> Job)
{
	if (ThreadCount == 1 || NumPieces <= 1)
	{
		for (int32 Piece = 0; Piece < NumPieces; ++Piece)
		{
			Job(Piece);
		}
		return;
	}
	if (Threads.empty())
	{
		Start();
	}
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		CurrentJob = &Job;
		CurrentPieces = NumPieces;
		NextPiece.store(0, std::memory_order_relaxed);
		FinishedWorkers = 0;
		++Generation;
	}
	WorkReady.notify_all();
	TakePieces(Job, NumPieces);
	std::unique_lock<std::mutex> Lock(Mutex);
	// Waits for every worker, not just every piece: Job belongs to the caller, so no thread may
	// still use it after Run returns.
	WorkDone.wait(Lock, [this]() { return FinishedWorkers == (int32)Threads.size(); });
	CurrentJob = nullptr;
}

void FHostRenderWorkers::WorkerLoop()
{
	uint64 SeenGeneration = 0;
	for (;;)
	{
		const TFunctionRef<void(int32)>* Job = nullptr;
		int32 NumPieces = 0;
		{
			std::unique_lock<std::mutex> Lock(Mutex);
			// Comparing generations makes a worker take each job once, and lets one that begins
			// waiting after the notify still find it.
			WorkReady.wait(Lock, [&]() { return bStopping || Generation != SeenGeneration; });
			if (bStopping)
			{
				return;
			}
			SeenGeneration = Generation;
			Job = CurrentJob;
			NumPieces = CurrentPieces;
		}
		TakePieces(*Job, NumPieces);
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			++FinishedWorkers;
		}
		WorkDone.notify_one();
	}
}

void FHostRenderWorkers::TakePieces(const TFunctionRef<void(int32)>& Job, int32 NumPieces)
{
	for (int32 Piece = NextPiece.fetch_add(1, std::memory_order_relaxed); Piece < NumPieces; Piece = NextPiece.fetch_add(1, std::memory_order_relaxed))
	{
		Job(Piece);
	}
}
