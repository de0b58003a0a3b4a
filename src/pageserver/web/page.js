"use strict";

// The players' page and the overlay: one feed, shown as text only. Every
// name and answer is hostile, so nothing here parses HTML; text goes in
// through textContent alone.
(function () {
  const overlay = document.body.classList.contains("overlay");
  // The overlay is a browser source of fixed size: long lists are cut.
  const overlayRows = 10;
  const panelNames = ["scoreboard", "question", "tally"];
  const betweenGames = ["waiting", "loaded", "finished"];
  const firstPause = 250;
  const longestPause = 4000;

  const model = {
    game: { questionFile: "", state: "waiting" },
    season: [],
  };

  function element(id) {
    return document.getElementById(id);
  }

  function show(id, visible) {
    const node = element(id);
    if (node) {
      node.hidden = !visible;
    }
  }

  function setText(id, text) {
    const node = element(id);
    if (node) {
      node.textContent = text;
    }
  }

  function list(value) {
    const rows = Array.isArray(value) ? value : [];
    return overlay ? rows.slice(0, overlayRows) : rows;
  }

  function text(value) {
    return value === undefined || value === null ? "" : String(value);
  }

  // Fills a table body with one row per entry, a cell per key.
  function fillRows(id, rows, keys) {
    const body = element(id);
    if (!body) {
      return;
    }
    const fresh = rows.map(function (row) {
      const line = document.createElement("tr");
      keys.forEach(function (key) {
        const cell = document.createElement("td");
        cell.textContent = text(row[key]);
        if (typeof row[key] === "number" || key === "score" || key === "points") {
          cell.className = "number";
        }
        line.appendChild(cell);
      });
      return line;
    });
    body.replaceChildren(...fresh);
  }

  function renderGame(game) {
    model.game = game || { questionFile: "", state: "waiting" };
    const file = text(model.game.questionFile);
    setText("file", file);
    show("file", file !== "");
    renderSeason(model.season);
  }

  function renderQuestion(question) {
    show("question", Boolean(question));
    if (question) {
      setText("question-number", "Question " + text(question.number));
      setText("question-text", text(question.text));
    }
  }

  function renderAnswers(answers) {
    show("answers", Boolean(answers));
    if (answers) {
      const received = Number(answers.received) || 0;
      setText("answers-received",
        received === 1 ? "1 answer received" : received + " answers received");
      show("countdown", answers.countdown === true);
    }
  }

  function renderTally(tally) {
    show("tally", Boolean(tally));
    if (tally) {
      setText("tally-title", "Tally for Question " + text(tally.question));
      fillRows("tally-answers", list(tally.answers), ["text", "count"]);
      fillRows("tally-points", list(tally.points), ["name", "points"]);
    }
  }

  function renderScoreboard(scoreboard) {
    const rows = list(scoreboard);
    show("scoreboard", rows.length > 0);
    fillRows("scoreboard-rows", rows, ["place", "name", "score"]);
  }

  function renderWinners(winners) {
    const rows = list(winners);
    show("winners", rows.length > 0);
    fillRows("winners-rows", rows, ["place", "name", "prize"]);
  }

  function renderRaffles(raffles) {
    const rows = list(raffles);
    show("raffles", rows.length > 0);
    fillRows("raffles-rows", rows, ["name", "prize"]);
  }

  // The season is shown between games only.
  function renderSeason(season) {
    model.season = list(season);
    const shown = model.season.length > 0 && betweenGames.includes(model.game.state);
    show("season", shown);
    fillRows("season-rows", model.season, ["place", "name", "points", "wins"]);
  }

  const renderers = {
    game: renderGame,
    question: renderQuestion,
    answers: renderAnswers,
    tally: renderTally,
    scoreboard: renderScoreboard,
    winners: renderWinners,
    raffles: renderRaffles,
    season: renderSeason,
  };

  // A snapshot holds every part; a change only those that changed.
  function apply(message) {
    if (!message || message.version !== 1 || typeof message.parts !== "object" ||
        message.parts === null) {
      return;
    }
    const whole = message.type === "snapshot";
    if (!whole && message.type !== "change") {
      return;
    }
    Object.keys(renderers).forEach(function (name) {
      if (whole || Object.prototype.hasOwnProperty.call(message.parts, name)) {
        renderers[name](message.parts[name]);
      }
    });
  }

  // The overlay's panels are chosen in its address; unknown names are
  // ignored, and none known means all of them.
  function choosePanels() {
    const asked = (new URLSearchParams(location.search).get("panels") || "")
      .split(",")
      .map(function (name) { return name.trim(); })
      .filter(function (name) { return panelNames.includes(name); });
    const chosen = asked.length > 0 ? asked : panelNames;
    document.querySelectorAll("[data-panel]").forEach(function (panel) {
      if (!chosen.includes(panel.dataset.panel)) {
        panel.remove();
      }
    });
  }

  function setWaiting(waiting) {
    document.body.classList.toggle("waiting", waiting);
    show("link", waiting);
  }

  // Reconnects by itself after the program restarts, pausing longer after
  // each failure up to a few seconds.
  let pause = firstPause;
  function connect() {
    const scheme = location.protocol === "https:" ? "wss:" : "ws:";
    const socket = new WebSocket(scheme + "//" + location.host + "/ws");
    socket.onopen = function () {
      pause = firstPause;
      setWaiting(false);
    };
    socket.onmessage = function (event) {
      let message;
      try {
        message = JSON.parse(event.data);
      } catch (error) {
        return; // not JSON: ignored, the next message mends the page
      }
      apply(message);
    };
    socket.onclose = function () {
      setWaiting(true);
      setTimeout(connect, pause);
      pause = Math.min(pause * 2, longestPause);
    };
  }

  if (overlay) {
    choosePanels();
  }
  setWaiting(true);
  renderScoreboard([]);
  connect();
})();
