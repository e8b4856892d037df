/* Calls the installed library's save prompt once. With the script dialog
 * backend and no answers the form is cancelled: the prompt must answer
 * "Quit" and leave the value as it was. The header is included as a host
 * includes it, and its named sizes and answers are what the host uses. */
#include <stdio.h>
#include <string.h>

#include <koraie/koraie.h>

int main(void) {
  char title[] = "Save part";
  char message[] = "Save the part before leaving?";
  char label[] = "Sheet";
  char value[KORAIE_PROMPT_VALUE_SIZE] = "12";

  int result = SavePrompt(title, message, label, value);
  if (result != KORAIE_PROMPT_QUIT) {
    fprintf(stderr, "SavePrompt returned %d, expected %d\n", result, KORAIE_PROMPT_QUIT);
    return 1;
  }
  if (strcmp(value, "12") != 0) {
    fprintf(stderr, "SavePrompt changed the value to \"%s\", expected \"12\"\n", value);
    return 1;
  }
  printf("SavePrompt returned %d, value \"%s\"\n", result, value);
  return 0;
}
