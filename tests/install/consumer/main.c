/* Calls the installed library's save prompt once. With the script dialog
 * backend and no answers the form is cancelled: the prompt must return 0 and
 * leave the value as it was. */
#include <stdio.h>
#include <string.h>

#include <koraie/koraie.h>

int main(void) {
  char title[] = "Save part";
  char message[] = "Save the part before leaving?";
  char label[] = "Sheet";
  char value[9] = "12";

  int result = SavePrompt(title, message, label, value);
  if (result != 0) {
    fprintf(stderr, "SavePrompt returned %d, expected 0\n", result);
    return 1;
  }
  if (strcmp(value, "12") != 0) {
    fprintf(stderr, "SavePrompt changed the value to \"%s\", expected \"12\"\n", value);
    return 1;
  }
  printf("SavePrompt returned 0, value \"%s\"\n", value);
  return 0;
}
