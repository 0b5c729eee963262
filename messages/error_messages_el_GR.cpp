#include "messages/MessageSets.h"

// Greek error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_el_GR(MessageMap& /*messages*/) {}
