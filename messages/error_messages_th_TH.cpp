#include "messages/MessageSets.h"

// Thai error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_th_TH(MessageMap& /*messages*/) {}
