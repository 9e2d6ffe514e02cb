/* The floor of the keystroke benchmark: a bare C program that does one
 * prepared UPDATE per key on the same encrypted file (WAL, synchronous
 * FULL as the file is kept), typing and deleting in turn so that the text
 * keeps its length. It prints the milliseconds of each key, one a line.
 *
 *   bare_keystroke <file> <table> <column> <id> <keys> [<pause ms>]   the key in QN_BARE_KEY
 *
 * With a pause, the keys come that many milliseconds apart, as a writer
 * types them.
 */

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 6)
        return 2;
    const char* key = getenv("QN_BARE_KEY");
    const long long id = atoll(argv[4]);
    const int keys = atoi(argv[5]);
    const long pauseMs = argc > 6 ? atol(argv[6]) : 0;
    const struct timespec pause = {pauseMs / 1000, (pauseMs % 1000) * 1000000L};
    sqlite3* h = NULL;
    if (sqlite3_open_v2(argv[1], &h, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK)
        return 3;
    if (key && sqlite3_key(h, key, (int)strlen(key)) != SQLITE_OK)
        return 4;

    char sql[256];
    snprintf(sql, sizeof sql, "SELECT %s FROM %s WHERE id=?", argv[3], argv[2]);
    sqlite3_stmt* read = NULL;
    if (sqlite3_prepare_v2(h, sql, -1, &read, NULL) != SQLITE_OK) {
        fprintf(stderr, "bare_keystroke: %s\n", sqlite3_errmsg(h));
        return 5;
    }
    sqlite3_bind_int64(read, 1, id);
    /* The column's text, of any length, with room for the typed key. */
    const char* stored = "";
    if (sqlite3_step(read) == SQLITE_ROW && sqlite3_column_text(read, 0))
        stored = (const char*)sqlite3_column_text(read, 0);
    char* text = malloc(strlen(stored) + 2);
    if (!text)
        return 8;
    strcpy(text, stored);
    sqlite3_finalize(read);

    snprintf(sql, sizeof sql, "UPDATE %s SET %s=? WHERE id=?", argv[2], argv[3]);
    sqlite3_stmt* update = NULL;
    if (sqlite3_prepare_v2(h, sql, -1, &update, NULL) != SQLITE_OK) {
        fprintf(stderr, "bare_keystroke: %s\n", sqlite3_errmsg(h));
        return 6;
    }
    size_t length = strlen(text);
    for (int i = 0; i < keys; ++i) {
        if (pauseMs > 0)
            nanosleep(&pause, NULL);
        if (i % 2 == 0) {
            text[length] = 'a';
            text[length + 1] = 0;
        } else {
            text[length] = 0;
        }
        const double t0 = nowMs();
        sqlite3_bind_text(update, 1, text, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, id);
        if (sqlite3_step(update) != SQLITE_DONE) {
            fprintf(stderr, "bare_keystroke: %s\n", sqlite3_errmsg(h));
            return 7;
        }
        sqlite3_reset(update);
        printf("%.6f\n", nowMs() - t0);
    }
    sqlite3_finalize(update);
    sqlite3_close(h);
    free(text);
    return 0;
}
