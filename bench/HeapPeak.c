// Preloaded by bench/startup.sh: samples the process's malloc heap (every arena, mmapped blocks
// included) every half millisecond and prints the highest figure seen at exit, so a run's heap
// can be told apart from its resident total (most of a software GL driver is mapped, not heap).
#define _GNU_SOURCE
#include <malloc.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static volatile size_t peak;
static volatile int running = 1;

static void Sample(void) {
    struct mallinfo2 m = mallinfo2();
    size_t used = m.uordblks + m.hblkhd;
    if (used > peak) peak = used;
}

static void* Sampler(void* unused) {
    (void)unused;
    struct timespec pause = {0, 500000};
    while (running) {
        Sample();
        nanosleep(&pause, NULL);
    }
    return NULL;
}

__attribute__((constructor)) static void Begin(void) {
    pthread_t thread;
    if (pthread_create(&thread, NULL, Sampler, NULL) == 0) pthread_detach(thread);
}

__attribute__((destructor)) static void End(void) {
    Sample();
    running = 0;
    const char* out = getenv("HEAP_PEAK_FILE");
    FILE* f = out ? fopen(out, "w") : NULL;
    if (f) {
        fprintf(f, "%zu\n", (size_t)peak);
        fclose(f);
    }
}
