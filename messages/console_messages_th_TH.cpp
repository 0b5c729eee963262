#include "messages/MessageSets.h"

// Thai console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_th_TH(MessageMap& /*messages*/) {}
